/*
 * Plays the game from its startup as a newcomer would, through keys, taps and drags. The bot
 * brings the game to a goal, then the tests make the detours themselves: changing views, turning
 * the camera, letting trips run out, or running dry without money. The outcome is read from the
 * game's shared managers, the tutorial's step and the events sent. Each step starts from the state
 * the one before it left, so their order matters.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/CharacterBody.h"
#include "engine/render/Camera.h"
#include "game/bike/SimpleBikeController.h"
#include "game/delivery/OrderPhoneManager.h"
#include "game/economy/CurrencyManager.h"
#include "game/flow/FirstTimeTutorial.h"
#include "game/flow/GameManager.h"
#include "game/flow/MobileInputTarget.h"
#include "game/flow/ThirdPersonController.h"
#include "platform/Preferences.h"
#include "playtest/Bot.h"
#include "support/LogCapture.h"

namespace courier {

namespace {

using Goal = Bot::Goal;
using Tutorial = FirstTimeTutorial;

class NewcomerTest : public testing::Test {
protected:
    void Play(Goal goal) { Bot::Play(game, goal); }
    // There is no wait after the release, so a speed read straight afterwards is still the one
    // reached with the key down.
    void Hold(Key key, float seconds) {
        game.SetKey(key, true);
        game.Wait(seconds);
        game.SetKey(key, false);
    }
    void Tap(const char* control) {
        game.Tap(control);
        game.Wait(0.5f);
    }
    // Waits a second at a time, up to 121, and stops as soon as the trip is over so that the
    // message is still fresh. Either stage must lead back to the ride to the pickup. The ASSERT
    // leaves only this helper, and the calling test goes on.
    void LetTheTripRunOut(const char* stage) {
        for (int s = 0; s <= 120 && OrderPhoneManager::Instance->IsDeliveringNow(); ++s) game.Wait(1);
        EXPECT_TRUE(game.Shows(fmt::format("You're too slow! {} failed.", stage)));
        ASSERT_EQ(Tutorial::instance->Step(), Tutorial::kRideToPickup);
    }

    // Built before the game and destroyed after it, so it is there for the game's start and end.
    LogCapture log;
    Playtest game;
};

TEST_F(NewcomerTest, KeysWalkAndShiftRunsInBothViewsAndTheCameraFollowsTheChange) {
    Play(Goal::Town);
    // Looks the main camera up on each call, as a change of view may put another in its place.
    const auto cameraYaw = [&] { return Camera::Main(game.GetWorld())->GetNode().Yaw(); };
    const float thirdPersonYaw = cameraYaw();
    // V is pressed at the end of both passes, so the second runs in the other view and the loop
    // ends in the first one again.
    for (int view = 0; view < 2; ++view) {
        const Node& rig = MobileInputTarget::Current()->GetNode();
        const auto paceOf = [&](Key key) {
            Hold(key, 0.5f);
            // Flat() leaves out the vertical part, so a fall or a step does not count as pace.
            return glm::length(Flat(rig.Get<CharacterBody>()->Velocity()));
        };
        const float walk = paceOf(Key::W);
        // Hold() releases only its own key, so Shift stays down for the whole measurement.
        game.SetKey(Key::LeftShift, true);
        EXPECT_GT(walk, 2);
        EXPECT_GT(paceOf(Key::S), walk + 1.5f);
        game.SetKey(Key::LeftShift, false);

        game.Press(Key::V);
        game.Wait(0.1f);
    }
    EXPECT_NEAR(DeltaAngle(cameraYaw(), thirdPersonYaw), 0, 1) << "the third-person camera kept its angle";
}

TEST_F(NewcomerTest, TheLookSurvivesAChangeOfViewAndARideAndOnlyAResetTurnsItBehind) {
    Play(Goal::Town);
    World& world = game.GetWorld();
    const auto cameraYaw = [&] { return Camera::Main(world)->GetNode().Yaw(); };
    const Vec2 look = game.FindControl("look")->Center();
    world.Use<Input>().FeedTouchDown(7, look);
    // Ten moves of 12 pixels end at 120, exactly where the finger is lifted, so the release adds
    // no turn of its own.
    for (int step = 1; step <= 10; ++step) {
        world.Use<Input>().FeedTouchMove(7, look + Vec2(12.0f * float(step), 0));
        game.Wait();
    }
    world.Use<Input>().FeedTouchUp(7, look + Vec2(120, 0));
    game.Wait(0.2f);
    const Node& courier = *GameManager::Instance->playerTPS;
    const float looked = cameraYaw();
    // Without a clear turn away from the courier's back, the checks below would pass on a camera
    // that always sits behind.
    ASSERT_GT(std::abs(DeltaAngle(looked, courier.Yaw())), 15) << "the drag turned the camera";

    Tap("view");
    Tap("view");
    EXPECT_NEAR(DeltaAngle(cameraYaw(), looked), 0, 0.5f);

    auto* bike = world.FindComponent<SimpleBikeController>(Inactive::Skip);
    GameManager::Instance->MountBike(bike);
    game.Wait(0.5f);
    GameManager::Instance->RequestUnequipBike();
    game.Wait(0.5f);
    EXPECT_FALSE(GameManager::Instance->IsPlayerOnBike());
    EXPECT_NEAR(DeltaAngle(cameraYaw(), looked), 0, 0.5f);

    Tap("reset");
    game.Wait(1);
    EXPECT_NEAR(DeltaAngle(cameraYaw(), courier.Yaw()), 0, 1);
}

TEST_F(NewcomerTest, FinishesTheTutorialAfterAMistakeAtEveryStep) {
    Play(Goal::Riding);
    Play(Goal::Offer);
    // One second longer than an offer lasts, so this one lapses unanswered and the bot has to
    // reach another.
    game.Wait(OrderPhoneManager::Instance->orderAlertDuration + 1);
    Play(Goal::Offer);
    game.Press(Key::Tab);
    game.Wait(1);
    Tap("decline");
    Tap("view");
    EXPECT_TRUE(game.Shows("Wait for an order"));

    Play(Goal::Accepted);
    LetTheTripRunOut("Pickup");
    Play(Goal::PickedUp);
    Tap("reset");
    EXPECT_FALSE(game.FindControl("ride")) << "the reset has left the bike a few steps away";
    Tap("shop");
    Tap("close");
    LetTheTripRunOut("Delivery");
    Play(Goal::PickedUp);
    Tap("view");
    Play(Goal::Stored);
    game.GetWorld().SetBackground(true);
    game.GetWorld().SetBackground(false);
    // The view is changed during the ride, so the trip fails while the other view is shown.
    Play(Goal::Riding);
    Tap("view");
    LetTheTripRunOut("Delivery");
    GameManager::Instance->RequestUnequipBike();
    EXPECT_FALSE(GameManager::Instance->playerTPS->Get<Ramblekit::ThirdPersonController>()->tpsParcelInHand->IsActive())
        << "the parcel left the hands while the other view was shown";

    Play(Goal::Accepted);
    game.Wait(1);
    Tutorial::instance->UnlockUnequip();
    Hold(Key::W, 1);
    game.Press(Key::F);
    EXPECT_TRUE(GameManager::Instance->IsPlayerOnBike());
    EXPECT_EQ(Tutorial::instance->Step(), Tutorial::kPickUpAndStore);

    Play(Goal::Delivered);
    EXPECT_TRUE(Tutorial::IsCompletedStatic());
    // One trip ran out on the way to the pickup and two on the delivery.
    EXPECT_EQ(game.CountEvents("Level_1:Fail"), 3);
    EXPECT_EQ(game.CountEvents("Level_1:RestartCompleted"), 1);
}

TEST_F(NewcomerTest, WithNoFuelAndNoMoneyCanGetOffOrEarnATank) {
    // Set before the bot goes on to the bike, so the ride starts with almost no fuel and nothing
    // to buy more with.
    Prefs().SetFloat("FUEL_LEFT_scooter", 1);
    Prefs().SetInt(CurrencyManager::PREF_MONEY, 0);
    Play(Goal::Accepted);
    game.Wait(4);
    Hold(Key::W, 3);
    Tap("fuel_buy");
    Tap("close");
    // With no money the purchase cannot go through, so getting off must be open as a way out.
    EXPECT_TRUE(game.FindControl("dismount"));

    Hold(Key::W, 0.5f);
    Tap("coins");
    Tap("reward");
    game.Wait(10);
    Tap("ad_close");
    // The balance started at 0, so it must equal the reward exactly.
    EXPECT_EQ(CurrencyManager::Instance->Money(), CurrencyManager::kAdReward);
    // The same tap as before, now with the reward to pay for it.
    Tap("fuel_buy");
    EXPECT_TRUE(GameManager::Instance->currentBike->controlsEnabled);
}

}  // namespace

}  // namespace courier
