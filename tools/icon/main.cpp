// Paints the game's icon at each size asked for, into FOLDER/NxN/apps/courier.png as the desktop's icon theme lays
// them out. Usage: icon FOLDER SIZE...
#include <cstdio>
#include <filesystem>
#include <string>

#include "scenes/ui/GameIcon.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "Usage: %s FOLDER SIZE...\n", argv[0]);
        return 2;
    }
    try {
        for (int i = 2; i < argc; ++i) {
            const int size = std::stoi(argv[i]);
            const auto folder =
                std::filesystem::path(argv[1]) / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
            std::filesystem::create_directories(folder);
            courier::SavePng(*courier::PaintGameIcon(size), folder / "courier.png");
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "icon: %s\n", error.what());
        return 1;
    }
}
