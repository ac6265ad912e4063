/*
 * Turns the command line into Options for either program. Defaults are written into the struct
 * first and each option is bound to its field, so parsing overwrites only what the user gave. The
 * two programs share some options and add their own. Help and version requests end in an empty
 * result, and bad input in a std::runtime_error that points to --help.
 */
#include "app/Options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <random>

#include "platform/Installation.h"

namespace courier {
namespace {

std::filesystem::path UserDataFolder() {
    // A variable that is set but empty counts as unset. With /data the result is /data/courier.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "courier";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/courier";
}

Size2 ParseSize(const std::string& text) {
    Size2 size(0);
    char rest = 0;
    // Exactly two conversions must succeed. The trailing %c catches leftovers: "1280x720p"
    // converts three items and is refused, as is "1280" with one. Five digits at most keep the
    // numbers within an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 || std::min(size.x, size.y) < 160 ||
        std::max(size.x, size.y) > 8192) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 160 to 8192, such as 1280x720");
    }
    return size;
}

}  // namespace

std::optional<Options> ParseOptions(Program program, int argc, const char* const* argv) {
    const bool isGame = program == Program::Game;
    const char* name = isGame ? "courier" : "playtest";
    Options options{.program = program};

    CLI::App app(isGame ? "Deliver food by motorbike in a sunny town."
                        : "The game without a window: one command a line in, one line of JSON out.",
                 name);
    app.set_version_flag("--version", fmt::format("{} {}", name, ApplicationVersion()));
    app.add_option("--data-dir", options.dataDir, "Where progress is kept")->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "Screen size, default 1280x720")
        ->type_name("WxH");
    app.add_option("--remote-config", options.remoteConfig, "Remote values, by http, https or file")->type_name("URL");
    if (isGame) {
        // Set before parsing, so that --data-dir can still replace it.
        options.dataDir = UserDataFolder();
        options.seed = std::random_device()();
        app.add_option("--probe", options.probe, "Where both connectivity probes go")->type_name("URL");
    } else {
        app.add_option("--seed", options.seed, "The random seed, default 1");
        app.add_option("--memory-mb", options.memoryMb, "The device's memory, default 8000")
            ->check(CLI::Range(1, 1 << 24));
        app.add_option_function<std::string>(
               "--scene", [&](const std::string& scene) { options.skipStartup = scene == "game"; }, "Where to begin")
            ->check(CLI::IsMember({"startup", "game"}));
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        app.exit(answered);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{}; see {} --help", error.what(), name));
    }
    return options;
}

}  // namespace courier
