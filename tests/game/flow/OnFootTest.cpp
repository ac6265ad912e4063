/*
 * Drives the on-foot player with simulated input and simulated time, then checks speed, facing,
 * jumps, falls and camera angles in the third-person and first-person views. Each fixture test
 * calls Start, writes to the shared Inputs, advances the world and reads the resulting state back.
 * The touch look areas are tested one step earlier: press and drag events go in, and the look they
 * write to the same Inputs is checked. The joystick test needs no player and builds its own small
 * world and canvas.
 */
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"
#include "game/flow/FloatingJoystickZone.h"
#include "game/flow/UILookTouchZone.h"
#include "game/flow/UILookTouchZoneFixed.h"
#include "support/PlayerStage.h"

namespace courier {

namespace {

class OnFootTest : public PlayerStage {
protected:
    // Holds the push for one second, so that speeding up or slowing down is over before the
    // velocity is read. The push stays set on return, so a later Advance goes on walking with it.
    Vec3 SettledVelocity(Vec2 move) {
        Inputs().move = move;
        Advance(world, 1);
        return Inputs().GetNode().Get<CharacterBody>()->Velocity();
    }
};

TEST_F(OnFootTest, ThirdPersonRunsAtAFullPushInTheCamerasDirection) {
    Start();
    camera->SetRotation(Euler(0, -90, 0));
    // The camera faces -x, so a forward push moves that way. The run threshold lies between the
    // two pushes: 0.94 walks at the full 2, and 0.95 runs at 5.335.
    EXPECT_NEAR(SettledVelocity({0, 0.94f}).x, -2, 0.01f);
    EXPECT_NEAR(SettledVelocity({0, 0.95f}).x, -5.335f, 0.01f);
    EXPECT_NEAR(game->playerTPS->Yaw(), 270, 0.5f);
    EXPECT_NEAR(glm::length(SettledVelocity({0, 0})), 0, 0.001f);
    // With analog movement the speed follows the push: half of the walking speed 2 is 1. To the
    // right of a camera facing -x is +z.
    Inputs().analogMovement = true;
    EXPECT_NEAR(SettledVelocity({0.5f, 0}).z, 1, 0.02f);
}

TEST_F(OnFootTest, FirstPersonRunsOnlyWithSprintAndTurnsOnlyByLooking) {
    Start();
    game->ToggleView();
    // A full push is still a walk here, at 4, because running needs the sprint flag.
    EXPECT_NEAR(SettledVelocity({-1, 0}).x, -4, 0.01f);
    Inputs().sprint = true;
    // Forward is still +z after a second of walking to the left, so moving has not turned the
    // player.
    EXPECT_NEAR(SettledVelocity({0, 1}).z, 6, 0.01f);

    // Two frames of 30 turn the player by 60 degrees. Two frames of 50 would pitch the camera by
    // 100, but it stops at straight down, where Forward().y is -1.
    Inputs().look = {30, 50};
    Advance(world, 2 * kFrame);
    EXPECT_NEAR(game->playerFPS->Yaw(), 60, 0.01f);
    EXPECT_NEAR(first->LenswrightCameraTarget->Forward().y, -1, 0.001f);
}

TEST_F(OnFootTest, AnEarlyJumpWaitsOutTheTimeoutAndReachesItsHeight) {
    Start();
    Inputs().jump = true;
    Advance(world, 0.3f);
    // The jump was asked for right after the start, and 0.3 seconds later the player is still on
    // the ground. The request is kept, not dropped, as the height reached below shows.
    EXPECT_NEAR(game->playerTPS->Position().y, 0, 0.01f);
    float highest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Advance(world);
        highest = std::max(highest, game->playerTPS->Position().y);
    }
    EXPECT_NEAR(highest, 1.2f, 0.15f);
    EXPECT_TRUE(third->Grounded);
    // The request is used up by the jump, so landing does not set off another one.
    EXPECT_FALSE(Inputs().jump);
}

TEST_F(OnFootTest, AFallStopsAcceleratingAtTheTerminalVelocity) {
    Start();
    // At no more than 53 units a second, the six seconds of falling cover at most 318 units, so
    // the ground is not reached before the speed is read.
    game->playerTPS->SetPosition({0, 900, 0});
    Advance(world, 5);
    EXPECT_NEAR(SettledVelocity({0, 0}).y, -53, 0.1f);
}

TEST_F(OnFootTest, LookIsPerFrameOrPerSecondByTheSchemeAndThePitchIsLimited) {
    Start();
    // Puts the camera back behind the player first, so that the cases do not add up. Returns yaw
    // and pitch in whole degrees, with DeltaAngle turning an angle such as 330 into -30.
    const auto turnAfter = [&](Vec2 look, float seconds) {
        third->ForceCameraBehindPlayer();
        Inputs().look = look;
        Advance(world, seconds);
        const Vec3 angles = EulerAngles(third->LenswrightCameraTarget->Rotation());
        return glm::round(Vec2(DeltaAngle(0, angles.y), DeltaAngle(0, angles.x)));
    };
    // The look is too small to count; 60 frames of it would have turned the camera by about 5
    // degrees. The 10 is the pitch from which each case starts.
    EXPECT_EQ(turnAfter({0.09f, 0}, 1), Vec2(0, 10));
    EXPECT_EQ(turnAfter({1, 5}, 1), Vec2(60, 70));
    // 60 frames of 13 make 780 degrees, which is two full turns and 60. The pitch stops at its
    // upper limit of -30, as it stopped at 70 in the case before.
    EXPECT_EQ(turnAfter({13, -5}, 1), Vec2(60, -30));
    game->playerTPS->Get<ActionInput>()->controlScheme = ActionInput::kTouch;
    // With touch the look is a rate per second: 40 degrees of yaw, and 20 of pitch on top of the
    // first 10.
    EXPECT_EQ(turnAfter({40, 20}, 1), Vec2(40, 30));
}

TEST_F(OnFootTest, ALookAreaFollowsItsFirstFingerAndComesToRestWithIt) {
    Start();
    auto& area = Add<UILookTouchZone>();
    area.invertY = true;
    area.OnPress({1, {0, 0}});
    area.OnPress({2, {500, 0}});
    // Finger 1 pressed first and owns the area, so the drag of finger 2 leaves the look at zero.
    area.OnDrag({2, {900, 0}});
    EXPECT_EQ(Inputs().look, Vec2(0));

    area.OnDrag({1, {100, 100}});
    // Lifting the finger that does not own the area must not stop the look.
    area.OnRelease({2, {}});
    EXPECT_NEAR(Inputs().look.x, 12.75f, 0.01f);
    EXPECT_NEAR(Inputs().look.y, -12.75f, 0.01f);
    // Drags that repeat the same position carry no movement, so the smoothed look fades out within
    // four of them.
    for (int frame = 0; frame < 4; ++frame) area.OnDrag({1, {100, 100}});
    EXPECT_LT(glm::length(Inputs().look), 0.1f);
}

TEST_F(OnFootTest, SwipeAreasScaleByTheScreenAndCapByTheScheme) {
    Start();
    world.Use<Screen>().size = {2400, 1080};
    auto& fixed = Add<UILookTouchZoneFixed>();
    auto& stable = Add<UILookTouchZoneStable>();
    // The fixed area is also a UILookTouchZoneStable, so one table serves both. Its 100 pixels
    // give 16.67 with the mouse scheme, and 900 would give 150 but are capped at 30. With touch,
    // -900 is capped at -2500. The last row shows that a move of one pixel is ignored.
    const struct {
        UILookTouchZoneStable& area;
        const char* scheme;
        float pixels, look;
    } cases[] = {
        {fixed, ActionInput::kKeyboardMouse, 100, 16.67f}, {fixed, ActionInput::kKeyboardMouse, 900, 30},
        {fixed, ActionInput::kTouch, 100, 1000},           {fixed, ActionInput::kTouch, -900, -2500},
        {stable, ActionInput::kKeyboardMouse, 100, 1000},  {stable, ActionInput::kTouch, 1, 0},
    };
    for (const auto& [area, scheme, pixels, look] : cases) {
        game->playerTPS->Get<ActionInput>()->controlScheme = scheme;
        // Without smoothing, a single drag gives the full look at once.
        area.smoothTime = 0;
        area.OnPress({0, {0, 0}});
        area.OnDrag({0, {pixels, 0}});
        EXPECT_NEAR(Inputs().look.x, look, 0.1f) << scheme << ", " << pixels << " px";
        area.OnRelease({0, {}});
        EXPECT_EQ(Inputs().look, Vec2(0));
    }
}

TEST(JoystickTest, AppearsUnderTheFingerAndStaysOnShowForTheTutorial) {
    World world;
    Node& canvas = world.CreateNode("Canvas");
    canvas.Add<Canvas>();
    UiRect& base = AddRect(canvas, "Base").Place(Vec2(0), Vec2(50), Vec2(200));
    base.pivot = Vec2(0.5f);
    auto& joystick = base.GetNode().Add<UIVirtualJoystick>();
    joystick.containerRect = base;
    joystick.handleRect = AddRect(base.GetNode(), "Knob");
    // Starts at a value the stick cannot give, so the zero expected after the press proves that
    // the event was raised.
    Vec2 output(9);
    joystick.joystickOutputEvent.Add([&](Vec2 value) { output = glm::round(value * 100.0f) / 100.0f; });
    auto& zone = canvas.Add<FloatingJoystickZone>();
    zone.joystick = joystick;
    const CanvasGroup& group = *base.GetNode().Get<CanvasGroup>();

    zone.OnPress({0, {300, 200}});
    // The base moves under the finger, so the press itself is no push, wherever it lands.
    EXPECT_EQ(output, Vec2(0));
    EXPECT_EQ(group.alpha, 1);
    zone.OnDrag({0, {340, 200}});
    EXPECT_EQ(output, Vec2(0.5f, 0));
    zone.OnDrag({0, {300, 600}});
    // A drag of 400 pixels is far beyond the stick's reach, so the output is held at length 1 and
    // the knob at 50 from the centre.
    EXPECT_EQ(output, Vec2(0, 1));
    EXPECT_NEAR(joystick.handleRect->position.y, 50, 0.01f);

    joystick.SetTutorialKeepVisible(true);
    zone.OnRelease({});
    EXPECT_EQ(output, Vec2(0));
    EXPECT_EQ(group.alpha, 1);
    // While kept on show, the released stick stays visible but lets touches through to what lies
    // beneath.
    EXPECT_FALSE(group.blocksTouches);
    joystick.SetTutorialKeepVisible(false);
    EXPECT_EQ(group.alpha, 0);
}

}  // namespace

}  // namespace courier
