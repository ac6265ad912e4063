/*
 * Picks one endurance trial by name and runs it for the given length. Success exits with 0, and a
 * fault thrown by the trial is printed and exits with 1.
 */
#include <CLI/CLI.hpp>
#include <map>

#include "endurance/Trials.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    using namespace courier;
    // Serves both to check the argument and to find the function, so the lookup below cannot miss.
    const std::map<std::string, void (*)(int, Random&)> trials{
        {"deliveries", TryDeliveries}, {"monkey", TryMonkey}, {"kills", TryKills}, {"stored", TryStoredValues}};

    CLI::App app("Plays the real game for as long as you like, looking for faults.");
    std::string trial;
    int length = 0;
    uint64_t seed = 1;
    bool verbose = false;
    app.add_option("trial", trial)->required()->check(CLI::IsMember(trials));
    app.add_option("length", length, "Deliveries, seconds, kills or launches")->required();
    app.add_option("--seed", seed);
    app.add_flag("--verbose", verbose, "Show the game's log");
    CLI11_PARSE(app, argc, argv);

    if (!verbose) Log::Redirect([](Log::Level, std::string_view) {});
    try {
        // Seeded with 1 unless told otherwise, so a plain rerun draws the same numbers.
        Random random(seed);
        trials.at(trial)(length, random);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "endurance: {}\n", error.what());
        return 1;
    }
}
