/*
 * Answers commands from standard input, one line each, until the world quits or input ends.
 */
#include <iostream>

#include "playtest/Commands.h"

int main(int argc, char** argv) {
    using namespace courier;
    try {
        const auto options = ParseOptions(Program::Playtest, argc, argv);
        if (!options) return 0;
        Playtest playtest(*options);
        // Quit is checked first, so the loop doesn't block on another read.
        for (std::string line; !playtest.GetWorld().HasQuit() && std::getline(std::cin, line);) {
            // The flush lets a piped caller see each answer immediately.
            std::cout << Answer(playtest, line) << std::endl;
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << std::endl;
        return 1;
    }
}
