/*
 * Plays the complete game from start-up and checks what a player would notice: money, fuel,
 * tutorial steps, ads, sound and traffic. A test may first edit the saved game or write a
 * remote.json into the fixture's folder; then it launches, lets the bot play to a goal, and reads
 * the result from singletons, controls, events or the captured log. The folder outlives each
 * launch within a test, so a second launch carries on from what the first one saved. Edits to the
 * save therefore belong before the launch that should see them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/minimap/MinimapRoute.h"
#include "engine/render/Screen.h"
#include "engine/ui/Ui.h"
#include "game/ads/AdManager.h"
#include "game/bike/BikeFuelSystem.h"
#include "game/delivery/NPCWalker.h"
#include "game/delivery/OrderPhoneManager.h"
#include "game/economy/CurrencyManager.h"
#include "game/flow/FirstTimeTutorial.h"
#include "game/flow/SplashScreen.h"
#include "playtest/Bot.h"
#include "playtest/SavedGame.h"
#include "playtest/Sight.h"
#include "support/LogCapture.h"
#include "support/TrafficWatch.h"

namespace courier {
namespace {

using Goal = Bot::Goal;
using Quorvantel::AdMob::AdManager;

/// The real scenes, from the splash on, worked only by keys and fingers.
class WholeGameTest : public testing::Test {
protected:
    // Emplacing destroys the running game before the next one is built, so a second call amounts
    // to quitting and starting again on the same folder. References taken from the old game, such
    // as its World or Clock, are dead afterwards.
    void Launch(Options options = {}) {
        options.dataDir = folder.Path();
        game.emplace(options);
    }

    void Play(Goal goal) { Bot::Play(*game, goal); }
    // Looks before it waits, then every half second, so a text that is already there costs no time
    // and one that shows for less than half a second can be missed. The last look covers the final
    // step.
    bool WaitFor(std::string_view text, float seconds) {
        for (; seconds > 0 && !game->Shows(text); seconds -= 0.5f) game->Wait(0.5f);
        return game->Shows(text);
    }
    void Store(const std::function<void(Preferences&)>& edit) { EditSavedGame(folder.Path(), edit); }

    // These read the live objects of the running game rather than the save, so they need a launch
    // that has got as far as the town.
    static int Money() { return CurrencyManager::Instance->Money(); }
    static int Step() { return FirstTimeTutorial::instance->Step(); }
    static float Fuel() { return EquippedBike()->GetNode().Get<BikeFuelSystem>()->FuelLeftSeconds(); }

    // Members are destroyed in reverse order: the game goes first, while its folder still exists
    // and the log is still captured.
    LogCapture log;
    TempFolder folder;
    std::optional<Playtest> game;
};

TEST_F(WholeGameTest, ANewcomerDeliversTwiceIsAskedForStarsAndComesBackToTheCheckpoint) {
    Launch();
    Play(Goal::Town);
    EXPECT_EQ(Step(), 0);
    const Vec3 firstStart = PlayerNode()->Position();
    Play(Goal::Delivered);
    EXPECT_TRUE(game->Shows("Yayy! Delivered"));
    EXPECT_EQ(Step(), 10);
    Play(Goal::Delivered);
    game->Wait(1.5f);
    game->Tap("star_3");
    EXPECT_EQ(game->CountEvents("_Complete"), 2);
    // Kept by value, since the next launch destroys the bike it came from. The comparison below is
    // exact, so the fuel must come back from the save without any rounding.
    const float fuel = Fuel();

    Launch();
    game->Wait(0.5f);
    // Both forms were answered in the first run, and a restart on the same folder must not ask
    // again.
    EXPECT_FALSE(game->FindControl("privacy_accept") || game->FindControl("consent_accept"));
    Play(Goal::Town);
    EXPECT_EQ(Step(), 10);
    EXPECT_EQ(Money(), 200);
    EXPECT_EQ(Fuel(), fuel);
    // A player put back at the very first start would be at distance 0; more than 20 shows that a
    // later place was restored.
    EXPECT_GT(glm::distance(PlayerNode()->Position(), firstStart), 20);
    EXPECT_EQ(game->CountEvents("First Open"), 3);
    Play(Goal::Accepted);
    EXPECT_LT(
        glm::distance(EquippedBike()->GetNode().Position(), OrderPhoneManager::Instance->CurrentTarget()->Position()),
        80);
}

TEST_F(WholeGameTest, RemoteValuesBringAnAdAfterTheDeliveryAndPutOffTheReview) {
    SaveVeteran(folder.Path());
    Store([](Preferences& prefs) { prefs.SetInt(OrderPhoneManager::PREF_ORDER_LEVEL_NO, 4); });
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the launch reads it.
    std::ofstream(folder / "remote.json") << R"({"Interstitial_timer": 20, "rateus_start_level": 5})";
    Launch({.remoteConfig = folder / "remote.json"});
    Play(Goal::Delivered);
    game->Wait(4);
    EXPECT_TRUE(game->GetWorld().GetClock().IsHeld());
    game->Tap("ad_close");
    game->Wait(2);
    // The saved order level is 4 and the remote file starts the review at 5, so this delivery must
    // not bring up the stars.
    EXPECT_FALSE(game->FindControl("star_1"));
    // With the timer at 20, the notice may not come in the 2 + 15 = 17 seconds after the close,
    // but must have counted down to 3 within the 6 after that, by about second 23.
    EXPECT_FALSE(WaitFor("Ad showing in", 15));
    EXPECT_TRUE(WaitFor("Ad showing in 3", 6));
}

TEST_F(WholeGameTest, UnderARewardedAdTheGameStandsStillAndSpendsNoInterstitial) {
    SaveVeteran(folder.Path());
    Store([](Preferences& prefs) {
        prefs.SetInt(OrderPhoneManager::PREF_ORDER_LEVEL_NO, 4);
        prefs.SetFloat("FUEL_LEFT_scooter", 1);
    });
    std::ofstream(folder / "remote.json") << R"({"Interstitial_timer": 20})";
    Launch({.remoteConfig = folder / "remote.json"});
    Play(Goal::Riding);
    const Clock& clock = game->GetWorld().GetClock();
    // Three seconds of throttle outlast the one second of fuel in the save, so the tank is empty
    // when the reward is asked for.
    game->HoldOnly({Key::W});
    game->Wait(3);
    game->HoldOnly({});
    game->Tap("coins");
    game->Tap("reward");
    ASSERT_TRUE(clock.IsHeld());
    const double realTime = clock.RealTime();
    const Vec3 bike = EquippedBike()->GetNode().Position();
    // Sixty seconds are three times the interstitial timer of 20, so a timer that ran on under the
    // ad would give itself away here.
    for (int second = 0; second < 60; ++second) {
        game->Wait(1);
        ASSERT_FALSE(game->Shows("Ad showing in")) << second;
    }
    // Exact equality: while the clock is held even its real time must not advance by a single
    // frame.
    EXPECT_EQ(clock.RealTime(), realTime);
    EXPECT_EQ(EquippedBike()->GetNode().Position(), bike);
    EXPECT_FALSE(log.Has("Showing Interstitial"));
    EXPECT_TRUE(AdManager::Main->AdActive);

    game->Tap("ad_close");
    EXPECT_FALSE(clock.IsHeld());
    EXPECT_TRUE(WaitFor("Ad showing in 3", 60)) << "the roaming ad carries on afterwards";
}

TEST_F(WholeGameTest, TwoReturnsToTheGameShowTwoAppOpenAdsOneAfterTheOther) {
    SaveVeteran(folder.Path());
    Store([](Preferences& prefs) { prefs.SetInt(SplashScreen::PREF_SESSION, 3); });
    Launch();
    Play(Goal::Town);
    World& world = game->GetWorld();
    // Start-up may log app open ads of its own, so only those after this count are compared.
    const int before = log.Count("Showing App Open Ad");
    // Both returns fall within two seconds, so the second comes before the first ad has been
    // closed and has to wait its turn.
    for (int resume = 0; resume < 2; ++resume) {
        world.SetBackground(true);
        world.SetBackground(false);
        game->Wait(1);
    }
    for (int ad = 0; ad < 2; ++ad) {
        game->Wait(3.5f);
        ASSERT_TRUE(world.GetClock().IsHeld()) << ad;
        EXPECT_TRUE(AdManager::Main->AdActive);
        game->Tap("ad_close");
    }
    game->Wait(0.1f);
    EXPECT_TRUE(AdManager::Main->AdActive) << "until a moment after the last close";
    game->Wait(1);
    EXPECT_FALSE(world.GetClock().IsHeld());
    EXPECT_FALSE(AdManager::Main->AdActive);
    EXPECT_EQ(log.Count("Showing App Open Ad") - before, 2);
    EXPECT_FALSE(log.Has("failed to open"));
}

TEST_F(WholeGameTest, KeysMoveNothingBehindTheConsentForm) {
    Launch();
    for (int s = 0; s < 40 && !game->FindControl("privacy_accept"); ++s) game->Wait(0.25f);
    game->Tap("privacy_accept");
    // Waits up to 80 quarter seconds, or 20 seconds, for the form and the player together, because
    // the check needs a player whose position can be compared.
    for (int s = 0; s < 80 && !(game->FindControl("consent_accept") && PlayerNode()); ++s) game->Wait(0.25f);
    ASSERT_TRUE(game->FindControl("consent_accept") && PlayerNode());
    game->Wait(1);
    const Vec3 start = PlayerNode()->Position();
    game->HoldOnly({Key::W, Key::D});
    game->Wait(2);
    EXPECT_LT(glm::distance(PlayerNode()->Position(), start), 0.05f);
    EXPECT_EQ(game->GetWorld().Use<Ui>().UsableControls().size(), 2u) << "only the form's two answers";

    // The keys are let go before the form is answered, so the walk that follows comes from a new
    // press and not from one made behind the form.
    game->HoldOnly({});
    game->Press(Key::Return);
    EXPECT_FALSE(game->FindControl("consent_accept"));
    game->HoldOnly({Key::W});
    game->Wait(1);
    EXPECT_GT(glm::distance(PlayerNode()->Position(), start), 1);
}

TEST_F(WholeGameTest, IsHeardWithoutClippingAndObeysBothSliders) {
    SaveVeteran(folder.Path());
    Launch();
    Audio& audio = game->GetWorld().Use<Audio>();
    ASSERT_TRUE(audio.OpenLoopback());
    float peak = 0;
    // The handler below captures peak and audio by reference and must not outlive them. As ear is
    // declared after both, it is destroyed before them.
    const Object ear;
    game->GetWorld().At(Phase::Commit).Add(ear, [&] {
        for (const float sample : audio.Listen(Playtest::kFrame)) peak = std::max(peak, std::abs(sample));
    });
    // Drags both sliders, gives the old sound a second to die away, and only then measures three
    // seconds afresh.
    const auto peakWith = [&](float music, float effects) {
        for (const auto& [name, share] : {std::pair("music", music), std::pair("sfx", effects)}) {
            const Rect slider = game->FindControl(name).value();
            Input& input = game->GetWorld().Use<Input>();
            input.FeedTouchDown(0, slider.Center());
            game->Wait();
            // A share of 0 moves the finger one whole width left of the centre, half a width past
            // the end, and a share of 1 as far to the right. Overshooting makes sure that the end
            // itself is reached; 0.5 would stay in the middle.
            input.FeedTouchMove(0, slider.Center() + Vec2(slider.Size().x * (2 * share - 1), 0));
            game->Wait();
            input.FeedTouchUp(0, slider.Center());
        }
        game->Wait(1);
        peak = 0;
        game->Wait(3);
        return peak;
    };

    Play(Goal::Town);
    game->Tap("settings");
    game->Wait(1);
    EXPECT_LT(peakWith(0, 0), 0.001f);
    EXPECT_GT(peakWith(1, 0), 0.05f);
    EXPECT_GT(peakWith(0, 1), 0.01f);
    // Called for its side effect: both sliders return to full and peak starts again from 0, then
    // goes on collecting through the whole delivery.
    peakWith(1, 1);
    Play(Goal::Delivered);
    game->Wait(2);
    EXPECT_GT(peak, 0.2f);
    // Samples reach full scale at 1, so a peak below it means that the mix never clipped.
    EXPECT_LT(peak, 1);
}

TEST_F(WholeGameTest, ANewcomerWhoRunsDryWithoutMoneyEarnsFuelFromAnAd) {
    Store([](Preferences& prefs) {
        prefs.SetInt(CurrencyManager::PREF_MONEY, 0);
        prefs.SetFloat("FUEL_LEFT_scooter", 2);
    });
    Launch();
    Play(Goal::Delivered);
    EXPECT_EQ(Step(), 10);
    EXPECT_EQ(Money(), 100 - 50 + 50);
    // The save held 2 seconds of fuel, so this much can only come from a refill on the way.
    EXPECT_GT(Fuel(), 300);
}

TEST_F(WholeGameTest, TheFuelPanelStaysClosedUnderAHeldThrottleAndOpensOnTheNextPress) {
    SaveVeteran(folder.Path());
    Store([](Preferences& prefs) { prefs.SetFloat("FUEL_LEFT_scooter", 1); });
    Launch({.skipStartup = true});
    Play(Goal::Riding);
    // The first round closes the panel by key, the second by its button. The throttle stays down
    // while it closes, and half a second later the panel must not have come back. The short
    // release at the end makes the next round's W a new press, which has to open it again.
    for (const bool byKey : {true, false}) {
        game->SetKey(Key::W, true);
        game->Wait(2);
        ASSERT_TRUE(game->FindControl("fuel_buy"));
        byKey ? game->Press(Key::Escape) : game->Tap("close");
        game->Wait(0.5f);
        EXPECT_TRUE(game->FindControl("dismount"));
        game->SetKey(Key::W, false);
        game->Wait(0.1f);
    }
}

TEST_F(WholeGameTest, ABikeBoughtInMidTripTakesOverTheOrderAndIsStillThereAfterARelaunch) {
    Store([](Preferences& prefs) {
        prefs.SetInt(FirstTimeTutorial::PREF_DONE, 1);
        prefs.SetInt(CurrencyManager::PREF_MONEY, 400);
    });
    Launch();
    Play(Goal::Stored);
    const Vec3 parked = EquippedBike()->GetNode().Position();
    game->Tap("shop");
    game->Wait(3.5f);
    game->Tap("shop_1");
    // 400 - 350 = 50, and the delivery afterwards adds a net 50, hence the 100 after the relaunch.
    EXPECT_EQ(Money(), 50);
    const std::string bought = EquippedBike()->GetNode().name;
    EXPECT_LT(glm::distance(EquippedBike()->GetNode().Position(), parked), 0.2f);
    // Compares addresses: the route must start at the new bike's node, not at one that merely
    // stands in the same place.
    EXPECT_EQ(OrderPhoneManager::Instance->minimapRoutes->startingPoint.Get(), &EquippedBike()->GetNode());
    Play(Goal::Delivered);

    Launch();
    Play(Goal::Town);
    EXPECT_EQ(EquippedBike()->GetNode().name, bought);
    EXPECT_NE(bought, "scooter");
    EXPECT_EQ(Money(), 100);
}

TEST_F(WholeGameTest, ASmallDeviceLosesItsNetworkAndShowsItsFigures) {
    SaveVeteran(folder.Path());
    Launch({.memoryMb = 2500});
    Play(Goal::Town);
    EXPECT_EQ(game->GetWorld().Use<Screen>().RenderSize(), Size2(960, 540));
    EXPECT_EQ(game->GetWorld().Use<Screen>().targetFrameRate, 30);

    game->SetNetwork(false);
    game->Wait(3);
    // A retry without a network must leave time stopped; only the one after the network's return
    // may set it going again.
    game->Tap("retry");
    EXPECT_EQ(game->GetWorld().GetClock().TimeScale(), 0);
    game->SetNetwork(true);
    game->Tap("retry");
    EXPECT_EQ(game->GetWorld().GetClock().TimeScale(), 1);

    EXPECT_FALSE(game->Shows("=== DEVICE ==="));
    game->Press(Key::F9);
    EXPECT_TRUE(WaitFor("Total RAM: 2500 MB", 1));
}

TEST_F(WholeGameTest, TheTownsTrafficFlowsAndItsPeopleWalk) {
    SaveVeteran(folder.Path());
    Launch({.skipStartup = true});
    Play(Goal::Town);
    World& world = game->GetWorld();
    EXPECT_GE(world.Use<Traffic>().Cars().size(), 24u);
    EXPECT_GE(world.FindComponents<NPCWalker>(Inactive::Include).size(), 40u);
    // Walkers that are switched off are included on purpose, or a near one that wrongly sleeps
    // would never be looked at. Beyond 110 either state is allowed.
    for (const NPCWalker* walker : world.FindComponents<NPCWalker>(Inactive::Include)) {
        const bool isNear = glm::distance(walker->GetNode().Position(), PlayerNode()->Position()) < 110;
        EXPECT_TRUE(!isNear || walker->IsActiveAndEnabled());
    }

    const TrafficWatch watch(world, 30 * 60);
    EXPECT_GT(watch.narrowestGap, 0.2f);
    EXPECT_LT(watch.longestStandstill, 60);
}

}  // namespace
}  // namespace courier
