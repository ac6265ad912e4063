/*
 * Turns one line of text into one action on the playtest and one JSON answer. The first word picks
 * a row of the command table, the row limits how many words may follow, and its function parses
 * them and drives the Playtest or its World. Words that do not fit are thrown as Misuse, which Run
 * turns into the usage text. Answer reports the state after a failed command too, so the caller
 * still learns where the game stands.
 */
#include "playtest/Commands.h"

#include <sstream>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "platform/DataValue.h"
#include "platform/Window.h"
#include "platform/services/RemoteValues.h"
#include "playtest/Bot.h"
#include "playtest/StateReport.h"

namespace courier {
namespace {

using Words = std::vector<std::string>;

/// The words do not fit the command; the answer shows its usage.
struct Misuse {};

// Both limits are themselves allowed: with a lowest of 0, "0" passes and "-1" is misuse.
float Number(const std::string& word, float lowest = -1e6f, float highest = 1e6f) {
    const auto number = ParseDouble(word);
    if (!number || *number < lowest || *number > highest) throw Misuse{};
    return float(*number);
}

// A word that is neither is misuse, so false can only mean the second one: "of" throws instead of
// switching the network off.
bool IsFirstOf(const std::string& word, const char* first, const char* second) {
    if (word != first && word != second) throw Misuse{};
    return word == first;
}

/// For key names and paths, which may hold blanks.
std::string Joined(const Words& words, size_t count) {
    // The line was split at white space, so a run of blanks comes back as a single one.
    std::string text;
    for (size_t i = 0; i < count; ++i) text += (i ? " " : "") + words[i];
    return text;
}

void KeyCommand(Playtest& playtest, const Words& words) {
    // The last word is the direction and all before it the name, so a key name may have up to
    // three words.
    const bool down = IsFirstOf(words.back(), "down", "up");
    const std::string name = Joined(words, words.size() - 1);
    const auto key = KeyFromName(name);
    if (!key) throw std::runtime_error("there is no key named " + name);
    playtest.SetKey(*key, down);
}

void TouchCommand(Playtest& playtest, const Words& words) {
    World& world = playtest.GetWorld();
    const int id = int(Number(words[0], 0));
    // The script counts Y from the top and the engine from the bottom: on a screen 720 high, 100
    // becomes 620.
    const Vec2 point(Number(words[2]), float(world.Use<Screen>().size.y) - Number(words[3]));
    // Tested first, because IsFirstOf would throw on "move".
    if (words[1] == "move") {
        world.Use<Input>().FeedTouchMove(id, point);
    } else if (IsFirstOf(words[1], "down", "up")) {
        world.Use<Input>().FeedTouchDown(id, point);
    } else {
        world.Use<Input>().FeedTouchUp(id, point);
    }
}

void CameraCommand(Playtest& playtest, const Words& words) {
    if (words == Words{"off"}) return playtest.SetFreeCamera(std::nullopt);
    // The table lets one to five words through, but besides "off" only the full five make a pose.
    if (words.size() != 5) throw Misuse{};
    playtest.SetFreeCamera(
        {{{Number(words[0]), Number(words[1]), Number(words[2])}, Euler(Number(words[3]), Number(words[4]), 0)}});
}

/// A finger that the script has left on a pedal would fight the bot. It slides off the screen, so nothing is clicked.
void LiftFingers(Playtest& playtest) {
    Input& input = playtest.GetWorld().Use<Input>();
    for (const Touch& touch : input.Touches()) input.FeedTouchUp(touch.id, Vec2(-1));
}

void PlayCommand(Playtest& playtest, const Words& words) {
    // The goal is checked before the fingers are lifted, so a misspelt one leaves the touches as
    // they were.
    const auto goal = Bot::GoalNamed(words[0]);
    if (!goal) throw Misuse{};
    LiftFingers(playtest);
    Bot::Play(playtest, *goal);
}

// The limits count the words after the name, both inclusive. The functions index their words
// without checking, so they rely on fewestWords.
struct Command {
    const char* name;
    const char* usage;
    size_t fewestWords, mostWords;
    void (*run)(Playtest&, const Words&);
};

const Command kCommands[] = {
    {"wait", "SECONDS", 1, 1, [](Playtest& p, const Words& w) { p.Wait(Number(w[0], 0)); }},
    {"key", "NAME down|up", 2, 4, KeyCommand},
    {"touch", "ID down|move|up X Y", 4, 4, TouchCommand},
    {"tap", "CONTROL", 1, 1, [](Playtest& p, const Words& w) { p.Tap(w[0]); }},
    {"network", "on|off", 1, 1, [](Playtest& p, const Words& w) { p.SetNetwork(IsFirstOf(w[0], "on", "off")); }},
    {"app", "background|foreground", 1, 1,
     [](Playtest& p, const Words& w) { p.GetWorld().SetBackground(IsFirstOf(w[0], "background", "foreground")); }},
    {"shot", "FILE.png", 1, 99, [](Playtest& p, const Words& w) { SavePng(p.Draw().Capture(), Joined(w, w.size())); }},
    {"play", "town|riding|offer|accepted|picked-up|stored|delivered", 1, 1, PlayCommand},
    {"camera", "X Y Z PITCH YAW | off", 1, 5, CameraCommand},
};

void Run(Playtest& playtest, const std::string& line) {
    std::istringstream stream(line);
    std::string name;
    stream >> name;
    const Words words(std::istream_iterator<std::string>(stream), {});
    // An empty line leaves the name empty, which matches no row and fails as an unknown command.
    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw std::runtime_error("unknown command: " + name);
    try {
        if (words.size() < command->fewestWords || words.size() > command->mostWords) throw Misuse{};
        command->run(playtest, words);
    } catch (const Misuse&) {
        throw std::runtime_error("usage: " + name + " " + command->usage);
    }
}

}  // namespace

std::string Answer(Playtest& playtest, const std::string& line) {
    std::string failure;
    try {
        // Handlers are tried in order, so the one for DataError must stay ahead of the wider one,
        // which would make it an "error" entry.
        Run(playtest, line);
    } catch (const DataError&) {
        throw;
    } catch (const std::runtime_error& error) {
        failure = error.what();
    }
    auto state = ReportState(playtest.GetWorld());
    if (!failure.empty()) state["error"] = failure;
    // An indent of -1 keeps everything on one line. Bytes that are not valid UTF-8, perhaps echoed
    // from the command, become U+FFFD, where the default would throw.
    return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace courier
