/*
 * Plays the game with random input and checks that it stays sound. Each launch mixes keys,
 * touches, taps and system changes until its time is up, testing after every action that player
 * and bike are within the town, and now and then that every node has a finite pose. Then the bot
 * must still complete a delivery from whatever state is left. Keys, fingers and system states
 * persist between actions, so they pile up in odd combinations.
 */
#include <map>

#include "endurance/Trials.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Ui.h"
#include "platform/Installation.h"
#include "playtest/Bot.h"
#include "playtest/Sight.h"
#include "scenes/town/TownPlan.h"

namespace courier {
namespace {

class Monkey {
public:
    Monkey(Playtest& playtest, Random& random) : playtest_(playtest), world_(playtest.GetWorld()), random_(random) {}

    void DoSomething() {
        // Out of 1000: 450 movement keys, 150 any key, 250 fingers, 125 taps, 10 network, 8
        // background, 4 focus and 3 for the bot.
        const int roll = random_.Int(0, 999);
        if (roll < 450) {
            // Mostly the keys that move, or it would never leave the checkpoint.
            const Key key =
                random_.Pick(std::array{Key::W, Key::W, Key::A, Key::D, Key::S, Key::LeftShift, Key::Space});
            // Sets the key down or up until a later roll changes it. W is listed twice and mostly
            // held, the others mostly released.
            playtest_.SetKey(key, random_.Chance(key == Key::W ? 0.85f : 0.3f));
        } else if (roll < 600) {
            const Key key = Key(random_.Int(0, int(Key::Count) - 1));
            if (key != Key::R || random_.Chance(0.1f)) playtest_.Press(key);
        } else if (roll < 850) {
            MoveAFinger();
        } else if (roll < 975) {
            TapAControl();
        } else if (roll < 985) {
            // The network, background and focus rolls set a state, not a toggle, and it lasts
            // until the next such roll or the bot's turn.
            playtest_.SetNetwork(random_.Chance(0.85f));
        } else if (roll < 993) {
            world_.SetBackground(random_.Chance(0.3f));
        } else if (roll < 997) {
            world_.SetFocus(random_.Chance(0.7f));
        } else {
            // Chance alone would never get as far as carrying a parcel.
            HandOverToBot(Bot::Goal(random_.Int(int(Bot::Goal::Riding), int(Bot::Goal::Stored))));
        }
        playtest_.Wait(random_.Range(0, 0.3f));
    }

    // Undoes all that the monkey may have left behind, since the bot expects no stray fingers or
    // keys, a network and a game in the foreground. One wait lets the game take this in, and it
    // may have quit by then.
    void HandOverToBot(Bot::Goal goal) {
        for (const auto& [id, position] : std::exchange(fingers_, {})) world_.Use<Input>().FeedTouchUp(id, position);
        playtest_.HoldOnly({});
        playtest_.SetNetwork(true);
        world_.SetBackground(false);
        world_.SetFocus(true);
        playtest_.Wait();
        if (!world_.HasQuit()) Bot::Play(playtest_, goal);
    }

private:
    void MoveAFinger() {
        Input& input = world_.Use<Input>();
        const int id = random_.Int(0, 3);
        // Reaches 5 percent past the left and right edges, to try touches outside the screen.
        const Vec2 point = Vec2(world_.Use<Screen>().size) * Vec2(random_.Range(-0.05f, 1.05f), random_.Range(0, 1));
        // Emplacing succeeds only for a finger that is not down, so a touch begins once and can
        // then only move or lift. A finger lifts where it was last.
        if (fingers_.emplace(id, point).second) {
            input.FeedTouchDown(id, point);
        } else if (random_.Chance(0.5f)) {
            input.FeedTouchMove(id, fingers_[id] = point);
        } else {
            input.FeedTouchUp(id, fingers_.extract(id).mapped());
        }
    }

    void TapAControl() {
        const auto controls = world_.Use<Ui>().UsableControls();
        // Pick needs something to choose from.
        if (controls.empty()) return;
        const std::string& name = random_.Pick(controls).name;
        if (name != "reset") playtest_.Tap(name);
    }

    Playtest& playtest_;
    World& world_;
    Random& random_;
    // Fingers now down, by id, with their last position.
    std::map<int, Vec2> fingers_;
};

void RequireFinite(const Node& node) {
    const Mat4& pose = node.WorldMatrix();
    // Sums all sixteen entries at once: one NaN or infinity makes the total non-finite, also when
    // opposite infinities meet.
    Require(std::isfinite(glm::dot(pose[0] + pose[1] + pose[2] + pose[3], Vec4(1))), "{} has no finite pose",
            node.name);
    for (const Node* child : node.Children()) RequireFinite(*child);
}

void RequireInTown(const TownPlan& town) {
    // Without an equipped bike there is no town to be in yet.
    if (!EquippedBike()) return;
    for (const Node* node : {PlayerNode(), &EquippedBike()->GetNode()}) {
        const Vec3 at = node->Position();
        Require(town.bounds.Contains(Flat(at)) && at.y > -0.5f && at.y < 8, "{} is outside the town at {}, {}, {}",
                node->name, at.x, at.y, at.z);
    }
}

/// False if the monkey has quit the game, by declining the privacy policy.
bool PlayOneLaunch(const TempFolder& folder, float seconds, Random& random) {
    const TownPlan town = LoadTownPlan(DataFile("town.json"));
    Playtest playtest({.dataDir = folder.Path(), .seed = NewSeed(random)});
    World& world = playtest.GetWorld();
    Monkey monkey(playtest, random);
    int actions = 0;
    for (; world.GetClock().WallTime() < seconds && !world.HasQuit(); ++actions) {
        monkey.DoSomething();
        RequireInTown(town);
        // Walking the whole tree is left to the first of every 50 actions.
        if (actions % 50 == 0) std::ranges::for_each(world.Roots(), [](const Node* root) { RequireFinite(*root); });
    }
    if (world.HasQuit()) return false;
    // Throws if the bot cannot deliver, which fails the trial.
    monkey.HandOverToBot(Bot::Goal::Delivered);
    fmt::print("{} random actions in {:.0f} s, and the bot still delivers\n", actions, seconds);
    return true;
}

}  // namespace

void TryMonkey(int seconds, Random& random) {
    const TempFolder folder;
    // A launch that quit adds nothing and is repeated. Both halves share the folder, so the second
    // starts from what the first saved.
    for (int launches = 0; launches < 2;) launches += PlayOneLaunch(folder, float(seconds) / 2, random);
}

}  // namespace courier
