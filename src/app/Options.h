#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace courier {

enum class Program {
    Game,
    Playtest,  ///< No window, sound or real network, and the same run every time.
};

struct Options {
    Program program = Program::Playtest;
    std::filesystem::path dataDir;  ///< Empty in a playtest: a fresh folder that goes away afterwards.
    Size2 size{1280, 720};
    std::string remoteConfig;  ///< Empty: the file in the data folder.
    std::string probe;         ///< Empty: the addresses in the data folder.
    uint64_t seed = 1;
    int memoryMb = 8000;
    bool skipStartup = false;  ///< Begin in the town, without the start-up scene and its services.
};

/// Empty if --help or --version has been answered. Throws std::runtime_error for an option that is not understood.
std::optional<Options> ParseOptions(Program program, int argc, const char* const* argv);

}  // namespace courier
