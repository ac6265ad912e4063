/*
 * Spoils the stored preferences and checks that the game still starts and delivers. A first
 * delivery fills the database; then each round rewrites every value through SQL and lets the bot
 * deliver again on the result.
 */
#include <array>

#include "endurance/Trials.h"
#include "playtest/Bot.h"
#include "playtest/SavedGame.h"
#include "playtest/Sql.h"

namespace courier {
namespace {

/// As SQL.
constexpr std::array kBadValues{
    "2147483647", "'rubbish'",   "-2147483648", "1e999", "-1e30", "x'00ff'", "9223372036854775807",
    "NULL",       "'9,9,-1,,x'", "0",           "1",     "7",     "0.0"};

/// Keys that one delivery does not write.
constexpr std::array kRareKeys{"VOL_MUSIC", "VOL_SFX", "UseLogs", "ReviewPanel_Submitted",
                               "BIKE_SELECTION_SCROLL_PREVIEW_DONE"};

// The playtest ends with this function, so the game is closed before the caller edits its file.
void Deliver(const TempFolder& folder, Random& random) {
    Playtest playtest({.dataDir = folder.Path(), .seed = NewSeed(random)});
    Bot::Play(playtest, Bot::Goal::Delivered);
}

}  // namespace

void TryStoredValues(int launches, Random& random) {
    const TempFolder folder;
    const std::string file = folder / "prefs.sqlite";
    SaveVeteran(folder.Path());
    Deliver(folder, random);
    // Keys that exist already keep their value.
    for (const char* key : kRareKeys) Sql(file, fmt::format("INSERT OR IGNORE INTO prefs VALUES('{}', 0)", key));

    for (int launch = 0; launch < launches; ++launch) {
        // First each bad value under every key at once, then mixtures.
        const int keys = std::stoi(Sql(file, "SELECT count(*) FROM prefs"));
        std::string spoil;
        // Keys are addressed by their place in sorted order, which holds because only values
        // change. The 13 bad values take launches 1 to 13, one each; from the 14th on, every key
        // draws its own.
        for (int key = 0; key < keys; ++key) {
            spoil +=
                fmt::format("UPDATE prefs SET value = {} WHERE key = (SELECT key FROM prefs ORDER BY key LIMIT {}, 1);",
                            launch < std::ssize(kBadValues) ? kBadValues[launch] : random.Pick(kBadValues), key);
        }
        Sql(file, spoil);
        Deliver(folder, random);
        fmt::print("Launch {}: delivered with {} keys spoiled\n", launch + 1, keys);
    }
}

}  // namespace courier
