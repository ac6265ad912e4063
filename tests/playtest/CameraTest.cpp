#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/flow/FirstTimeTutorial.h"
#include "playtest/Bot.h"
#include "support/CameraWatch.h"
#include "support/LogCapture.h"

namespace courier {
namespace {

constexpr float kAMoment = 0.3f;  ///< Seconds for which something may come between the camera and the courier.

/// The bot's rounds in each view, walking and riding past trees, awnings, stalls and cars.
TEST(CameraInTown, NoViewOnTheBotsRoundsIsInsideThingsOrHidesTheCourierForLong) {
    LogCapture log;
    Playtest play{{.skipStartup = true}};
    play.Wait(0.5f);
    FirstTimeTutorial::instance->TutorialCompleted();
    CameraWatch watch(play.GetWorld());
    for (const bool firstPerson : {false, true}) {
        if (firstPerson) play.Press(Key::V);
        Bot::Play(play, Bot::Goal::Delivered);
        EXPECT_EQ(watch.framesInside, 0) << "first person " << firstPerson << ": " << watch.firstInside;
    }
    EXPECT_LT(watch.longestHidden, kAMoment) << watch.longestHiddenAt;
    EXPECT_GT(watch.frames, 1000);
}

/// A stroll from the first vendor's door under its awning, past its tables, trees and lamps, looking up and down.
TEST(CameraInTown, NoViewOnAStrollThatLooksAroundIsInsideThingsOrHidesTheCourierForLong) {
    LogCapture log;
    Playtest play{{.skipStartup = true}};
    World& world = play.GetWorld();
    play.Wait(0.5f);
    FirstTimeTutorial::instance->TutorialCompleted();
    CameraWatch watch(world);
    Input& input = world.Use<Input>();
    const float height = float(world.Use<Screen>().size.y);
    Random chance(3);
    for (int turn = 0; turn < 120; ++turn) {
        if (turn == 60) play.Press(Key::V);
        const int walk = chance.Int(0, 5);
        play.HoldOnly({walk < 2 ? Key::W : walk == 2 ? Key::S : walk == 3 ? Key::A : Key::D});
        if (chance.Chance(0.2f)) play.Press(Key::Space);
        const auto look = play.FindControl("look");
        ASSERT_TRUE(look) << turn;
        Vec2 finger = look->Center();
        input.FeedTouchDown(0, finger);
        const Vec2 drag = Vec2(chance.Range(-0.02f, 0.02f), chance.Range(-0.03f, 0.03f)) * height;
        for (int frame = 0; frame < 30; ++frame) {
            input.FeedTouchMove(0, finger += drag * (frame < 10 ? 1.0f : 0.0f));
            play.Wait();
        }
        input.FeedTouchUp(0, finger);
    }
    play.HoldOnly({});
    EXPECT_EQ(watch.framesInside, 0) << watch.firstInside;
    EXPECT_LT(watch.longestHidden, kAMoment) << watch.longestHiddenAt;
}

}  // namespace
}  // namespace courier
