/*
 * Loads the real game scene and works it through raw touches and keys, checking the throttle,
 * steering, camera and button layout that result. The input is fed first and the world stepped
 * afterwards, because only a step turns it into movement. Tests that ride mount the bike through
 * the fixture; the others stay on foot.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Ui.h"
#include "game/bike/BikeInputRouter.h"
#include "game/bike/SimpleBikeController.h"
#include "game/delivery/OrderAlertHUD.h"
#include "game/flow/FirstTimeTutorial.h"
#include "game/flow/GameManager.h"
#include "game/flow/MobileInputTarget.h"
#include "game/flow/RamblekitInputs.h"
#include "platform/Preferences.h"
#include "scenes/game/GameScene.h"
#include "support/LogCapture.h"
#include "support/Stepping.h"

namespace courier {
namespace {

class HudTest : public testing::Test {
protected:
    HudTest() {
        // Has to be set before the scene is loaded, so that the game starts with the tutorial
        // already done.
        Prefs().SetInt(FirstTimeTutorial::PREF_DONE, 1);
        world.DefineScene(kGameSceneName, BuildGameScene);
        world.LoadScene(kGameSceneName);
        Advance(world, 0.5f);
    }

    Vec2 MiddleOf(const std::string& name) {
        for (const Ui::Control& control : world.Use<Ui>().UsableControls()) {
            if (control.name == name) return control.bounds.Center();
        }
        // A function that returns a value cannot use ASSERT, so a missing control is recorded as a
        // failure and the test goes on with the origin.
        ADD_FAILURE() << name << " cannot be used";
        return Vec2(0);
    }

    void SetKey(Key key, bool down) {
        input.FeedKey(key, down);
        // Stepping after each event keeps a press and its release, or two quick presses, from
        // falling into the same frame.
        Advance(world);
    }

    void TapKey(Key key) {
        SetKey(key, true);
        SetKey(key, false);
    }

    void Mount() {
        // Puts the bike in range directly instead of walking up to it. The ASSERT below leaves
        // only this helper; the calling test still runs on.
        game().SetBikeInRange(world.FindComponent<SimpleBikeController>(Inactive::Skip));
        TapKey(Key::F);
        ASSERT_TRUE(game().IsPlayerOnBike());
    }

    /// At each screen shape the buttons are large enough, on the screen, off its centre and clear of each other.
    void ExpectSoundLayout(size_t buttonCount) {
        for (const Size2 size : {Size2(640, 360), Size2(1024, 768), Size2(2520, 1080)}) {
            world.Use<Screen>().size = size;
            auto buttons = world.Use<Ui>().UsableControls();
            // The look area and the stick are dropped before counting, so the expected number
            // means the remaining controls alone.
            std::erase_if(buttons, [](const Ui::Control& c) { return c.name == "look" || c.name == "joystick"; });
            EXPECT_GE(buttons.size(), buttonCount);
            // The middle third must stay free: at 640 x 360 that is from about (211, 119) to (429,
            // 241).
            const Rect screen{Vec2(0), size}, centre{Vec2(size) * 0.33f, Vec2(size) * 0.67f};
            for (const auto& [name, bounds] : buttons) {
                SCOPED_TRACE(name + " at width " + std::to_string(size.x));
                // The shorter side needs 9 % of the screen's height, 32.4 pixels at 360 and 97.2
                // at 1080.
                EXPECT_GE(std::min(bounds.Size().x, bounds.Size().y), 0.09f * screen.max.y);
                EXPECT_TRUE(screen.Contains(bounds.min) && screen.Contains(bounds.max));
                EXPECT_FALSE(bounds.Overlaps(centre));
                for (const Ui::Control& other : buttons) {
                    // Shrunk by a tenth of a pixel, so that buttons which merely share an edge do
                    // not count as overlapping.
                    EXPECT_TRUE(other.name == name || !other.bounds.Overlaps(bounds.Grown(-0.1f))) << other.name;
                }
            }
        }
    }

    static GameManager& game() { return *GameManager::Instance; }
    static float Throttle() { return BikeInputRouter::Instance->MoveInput(); }
    float CameraYaw() { return Camera::Main(world)->GetNode().Yaw(); }

    LogCapture log;
    World world;
    // Initialised from the world, so it must stay declared after it.
    Input& input = world.Use<Input>();
};

TEST_F(HudTest, OneFingerWalksWhileAnotherLooksAndTheCameraRestsWithIt) {
    const Vec2 stick = MiddleOf("joystick"), look = MiddleOf("look");
    const Vec3 start = game().playerTPS->Position();
    input.FeedTouchDown(0, stick);
    Advance(world);
    // This finger is never lifted, so the walk goes on through both swipes and is checked at the
    // end.
    input.FeedTouchMove(0, stick + Vec2(0, 90));

    // A swipe across a quarter of the screen's height turns 45°, whatever the frame rate.
    for (const float frame : {1.0f / 30, 1.0f / 144}) {
        const float yaw = CameraYaw();
        input.FeedTouchDown(1, look);
        // Step 0 stays on the starting point, and the ten that follow move 18 each, 180 in all.
        for (int step = 0; step <= 10; ++step) {
            input.FeedTouchMove(1, look + Vec2(18 * step, 0));
            world.Step(frame);
        }
        // The finger now rests without being lifted. The camera may finish its turn, but must not
        // drift on past 45°.
        Advance(world, 0.6f, frame);
        EXPECT_NEAR(DeltaAngle(yaw, CameraYaw()), 45, 1.5f);
        input.FeedTouchUp(1, look);
    }
    EXPECT_GT(glm::distance(start, game().playerTPS->Position()), 1);
}

TEST_F(HudTest, AStrayClickOnTheStickDoesNotStopAHeldKey) {
    SetKey(Key::W, true);
    input.FeedTouchDown(Input::kMouseId, MiddleOf("joystick"));
    Advance(world);
    input.FeedTouchUp(Input::kMouseId, MiddleOf("joystick"));
    Advance(world);
    // Letting go of the stick takes back only the stick's own share; the walk asked for by W has
    // to remain.
    EXPECT_GT(MobileInputTarget::Current()->move.y, 0);
}

TEST_F(HudTest, RollingFromOneKeyOntoItsOppositeNeverDropsTheInput) {
    Mount();
    const struct {
        Key key;
        bool down;
        float move;
    } steps[] = {{Key::W, true, 1},  {Key::Down, true, -1}, {Key::W, false, -1},
                 {Key::Up, true, 1}, {Key::Up, false, -1},  {Key::Down, false, 0}};
    // The latest key wins, and letting it go falls back to the one still held: with Down held,
    // pressing Up gives 1 and releasing it gives -1 again, never 0 in between.
    for (const auto& step : steps) {
        SetKey(step.key, step.down);
        EXPECT_EQ(Throttle(), step.move);
    }

    // The same for the steering, with a finger on the throttle.
    const float heading = game().currentBike->GetNode().Yaw();
    input.FeedTouchDown(0, MiddleOf("throttle"));
    SetKey(Key::D, true);
    SetKey(Key::A, true);
    SetKey(Key::D, false);
    Advance(world, 1.2f);
    // With D released only A is left, so the bike must have turned left, towards a smaller yaw.
    EXPECT_LT(DeltaAngle(heading, game().currentBike->GetNode().Yaw()), -5);
}

TEST_F(HudTest, TheThrottleFollowsItsKeyThroughMountingPausesAndTheRaisedPhone) {
    SetKey(Key::W, true);
    Mount();
    EXPECT_EQ(Throttle(), 1);

    TapKey(Key::Escape);
    ASSERT_EQ(world.GetClock().TimeScale(), 0);
    Advance(world, 0.5f);
    // Released while time stands still: the throttle must not come back from the pause with the
    // old press.
    SetKey(Key::W, false);
    TapKey(Key::Escape);
    ASSERT_EQ(world.GetClock().TimeScale(), 1);
    EXPECT_EQ(Throttle(), 0);

    Advance(world, 1);
    SetKey(Key::W, true);
    TapKey(Key::Tab);
    ASSERT_FALSE(game().bikeUICanvas->IsActive());
    // W is still down here; the raised phone alone must bring the throttle to 0.
    EXPECT_EQ(Throttle(), 0);
}

TEST_F(HudTest, ButtonsAreWellPlacedOnFootAndRiding) {
    game().SetBikeInRange(world.FindComponent<SimpleBikeController>(Inactive::Skip));
    world.FindComponent<OrderAlertHUD>(Inactive::Skip)->ShowOrderInteractButton("Take Order From Box");
    Advance(world, 0.3f);
    ExpectSoundLayout(8);
    Mount();
    Advance(world, 0.5f);
    ExpectSoundLayout(11);
}

}  // namespace
}  // namespace courier
