/*
 * Checks how buttons and keys become move, steer and brake values on a bike. Input is kept by the
 * router or one of the two fixed handlers and passed on as frames run, so most checks advance a
 * frame and then read what the spy was last asked. Whether a value arrives depends on the bike's
 * controlsEnabled, the router's target and whether routing is paused.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/bike/BikeInputHandler.h"
#include "game/bike/BikeInputRouter.h"
#include "game/bike/BikeUIInput.h"
#include "support/Stepping.h"

namespace courier {
namespace {

// Replaces the setters without calling the base class, so nothing drives and the last request
// stays readable. Forward and right are positive, and a pressed brake is 1.
struct SpyBike : SimpleBikeController {
    Vec3 asked{0};  ///< Move, steer and brake.

    void SetMoveInput(float value) override { asked.x = value; }
    void SetSteerInput(float value) override { asked.y = value; }
    void SetBrake(bool value) override { asked.z = value; }
};

struct Routing : testing::Test {
    World world;
    SpyBike& bike = world.CreateNode("Bike").Add<SpyBike>();
    BikeInputRouter& router = world.CreateNode("Router").Add<BikeInputRouter>();

    Routing() {
        bike.controlsEnabled = true;
        router.enableKeyboard = false;
        router.SetTarget(&bike);
    }

    Vec3 AskedNextFrame() {
        Advance(world);
        return bike.asked;
    }
};

TEST_F(Routing, ButtonsReachTheBikeOnlyWhileItsControlsAreOn) {
    bike.controlsEnabled = false;
    router.MoveForward(true);
    router.SteerLeft(true);
    router.BrakePress(true);
    EXPECT_EQ(AskedNextFrame(), Vec3(0));
    // The buttons pressed while the controls were off are remembered and arrive now.
    bike.controlsEnabled = true;
    EXPECT_EQ(AskedNextFrame(), Vec3(1, -1, 1));
    // Releasing the right button also ends a steer to the left, as both share one value.
    router.SteerRight(false);
    EXPECT_EQ(AskedNextFrame(), Vec3(1, 0, 1));
    // Setting a target clears the held input and zeroes the bike at once, even if the bike is the
    // same.
    router.SetTarget(&bike);
    EXPECT_EQ(bike.asked, Vec3(0));
    EXPECT_EQ(AskedNextFrame(), Vec3(0));
}

TEST_F(Routing, TheKeyboardReplacesTheButtons) {
    router.enableKeyboard = true;
    router.MoveForward(true);
    // With the keyboard on, a held button no longer counts.
    EXPECT_EQ(AskedNextFrame(), Vec3(0));
    for (Key key : {Key::S, Key::Right, Key::Space}) world.Use<Input>().FeedKey(key, true);
    EXPECT_EQ(AskedNextFrame(), Vec3(-1, 1, 1));
}

TEST_F(Routing, AResumeRestoresWhatWasHeldAtThePauseOnce) {
    router.MoveForward(true);
    router.PauseRouting(false);
    // A release during the pause does not alter what was saved, so the resume gives forward back,
    // without waiting for a frame.
    router.MoveForward(false);
    EXPECT_EQ(AskedNextFrame(), Vec3(0));
    router.ClearTarget();
    router.ResumeRouting(&bike);
    EXPECT_EQ(bike.asked, Vec3(1, 0, 0));

    router.MoveBackward(true);
    // The saved input has been used up, so this second resume leaves the newer reverse in place.
    router.ResumeRouting(&bike);
    EXPECT_EQ(AskedNextFrame(), Vec3(-1, 0, 0));
    // Pausing with true leaves the bike with its last request, and the release no longer reaches
    // it.
    router.PauseRouting(true);
    router.MoveBackward(false);
    EXPECT_EQ(AskedNextFrame(), Vec3(-1, 0, 0));
}

TEST_F(Routing, OfTheFixedInputsOnlyTheButtonOneFeedsAParkedBike) {
    router.ClearTarget();
    bike.controlsEnabled = false;
    BikeInputHandler& handler = bike.GetNode().Add<BikeInputHandler>();
    handler.bike = bike;
    handler.enableKeyboard = false;
    handler.MoveForward(true);
    EXPECT_EQ(AskedNextFrame(), Vec3(0));
    bike.controlsEnabled = true;
    EXPECT_EQ(AskedNextFrame(), Vec3(1, 0, 0));

    // The handler still holds forward but respects the switch, so the values below come from
    // BikeUIInput, which does not check it.
    bike.controlsEnabled = false;
    BikeUIInput& buttons = bike.GetNode().Add<BikeUIInput>();
    buttons.bike = bike;
    buttons.ReverseDown();
    buttons.RightDown();
    EXPECT_EQ(AskedNextFrame(), Vec3(-1, 1, 0));
}

}  // namespace
}  // namespace courier
