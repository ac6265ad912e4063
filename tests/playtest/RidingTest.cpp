/*
 * Rides the bike through the town and watches the camera, then taps the phone on the handlebars.
 * SetUp() ends the tutorial, mounts the first active bike and lets the view settle, so each test
 * begins in the saddle. The long ride steers from a seeded sequence and checks the camera on each
 * frame.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/bike/SimpleBikeController.h"
#include "game/delivery/BikePhone3DClick.h"
#include "game/delivery/BikePhoneRig.h"
#include "game/flow/FirstTimeTutorial.h"
#include "game/flow/GameManager.h"
#include "playtest/Playtest.h"
#include "scenes/Layers.h"
#include "support/CameraWatch.h"
#include "support/LogCapture.h"

namespace courier {
namespace {

struct RidingInTown : testing::Test {
    LogCapture log;
    Playtest play{{.skipStartup = true}};
    World& world = play.GetWorld();
    // Null until SetUp() has found it.
    SimpleBikeController* bike = nullptr;

    void SetUp() override {
        play.Wait(0.5f);
        FirstTimeTutorial::instance->TutorialCompleted();
        bike = world.FindComponent<SimpleBikeController>(Inactive::Skip);
        GameManager::Instance->MountBike(bike);
        play.Wait(0.5f);
    }

    const Node& Eye() { return Camera::Main(world)->GetNode(); }
    // In the bike's own space, so that two readings can be compared wherever the bike stands and
    // faces.
    Vec3 EyeFromBike() { return bike->GetNode().InverseTransformPoint(Eye().Position()); }
};

TEST_F(RidingInTown, NoCameraEntersOrLooksThroughAnythingAndAResetSnapsItBack) {
    const Vec3 atRest = EyeFromBike();
    CameraWatch watch(world);
    Random keys(7);
    for (int turn = 0; turn < 160; ++turn) {
        // True on turns 19, 39 and so on up to 159. Those eight changes end in the starting view,
        // which the comparison with `atRest` needs.
        if (turn % 20 == 19) play.Press(Key::V);
        const bool forwards = keys.Chance(0.75f);
        const int steer = keys.Int(-1, 1);
        play.SetKey(Key::W, forwards);
        play.SetKey(Key::S, !forwards);
        play.SetKey(Key::A, steer < 0);
        play.SetKey(Key::D, steer > 0);
        for (int frame = 0; frame < 30; ++frame) {
            play.Wait();
            ASSERT_FALSE(world.Use<Physics>().CheckSphere(Eye().Position(), 0.2f, Layers::kStopsCamera)) << turn;
        }
    }
    EXPECT_EQ(watch.framesInside, 0) << watch.firstInside;
    EXPECT_LT(watch.longestHidden, 0.3f) << watch.longestHiddenAt;
    // The keys are released first, so the bike is not driven on during the reset.
    for (Key key : {Key::W, Key::S, Key::A, Key::D}) play.SetKey(key, false);
    play.Press(Key::R);
    // There is no further wait after the key, so a camera that only glides back would still be too
    // far off.
    EXPECT_LT(glm::distance(EyeFromBike(), atRest), 0.05f);
}

TEST_F(RidingInTown, ATapOnThePhonesRimRaisesIt) {
    GameManager::Instance->SetViewState(GameManager::ViewState::FPS);
    play.Wait(0.2f);
    const Collider& target =
        *bike->GetNode().GetInChildren<BikePhone3DClick>(Inactive::Skip)->GetNode().Get<Collider>();
    // The edge lies at 0.5 of the width from the centre, so 0.45 is nine tenths of the way out.
    const Vec2 rim =
        Camera::Main(world)->WorldToScreen(target.GetNode().TransformPoint(kRight * target.size.x * 0.45f));
    world.Use<Input>().FeedTouchDown(0, rim);
    // A frame passes between touch and release, so the game sees the finger down before it is
    // lifted.
    play.Wait();
    world.Use<Input>().FeedTouchUp(0, rim);
    play.Wait(0.1f);
    EXPECT_TRUE(GameManager::Instance->CurrentBikePhoneRig()->IsPhoneClose());
}

}  // namespace
}  // namespace courier
