/*
 * Drives whole launches, from the startup scene into the game scene, by tapping controls and
 * running the World's time. A test either calls Start and answers the questions itself, or calls
 * Return to begin with the answers already stored. Whatever a test sets on the device or in the
 * preferences before that call is in place when the startup scene loads.
 */
#include "scenes/startup/StartupScene.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "game/ads/AdManager.h"
#include "game/ads/AllAdsController.h"
#include "game/ads/GoogleMobileAdsConsentController.h"
#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "scenes/game/GameScene.h"
#include "support/Controls.h"
#include "support/LogCapture.h"
#include "support/ServiceRig.h"

namespace courier {
namespace {

using Quorvantel::AdMob::AdManager;

class Launch : public testing::Test {
protected:
    void Start() {
        world.DefineScene(kStartupSceneName, BuildStartupScene);
        world.DefineScene(kGameSceneName, BuildGameScene);
        world.LoadScene(kStartupSceneName);
        Advance(world, 0.5f);
    }

    /// Starts that launch of a player who has answered both questions, and runs into the game scene.
    void Return(int launch) {
        // Return(3) stores 2, so that the launch about to start is the third.
        Prefs().SetInt("Session", launch - 1);
        Prefs().SetInt("PRIVACY_ACCEPTED", 1);
        Prefs().SetString("IABTCF_PurposeConsents", "1111111111");
        Start();
        ReachTown();
    }

    void ReachTown() {
        // A held clock also ends the wait, so this can return before the game scene is there. A
        // failed ASSERT_TRUE leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(AdvanceUntil(
            world, [&] { return world.SceneName() == kGameSceneName || world.GetClock().IsHeld(); }, 8));
        Advance(world, 1);
    }

    // Members are destroyed in reverse order, so the World goes while the folder that its services
    // use still exists. ProvideServices needs both world and folder, so network comes last.
    LogCapture log;
    TempFolder folder;
    World world;
    SimulatedNetwork& network = ProvideServices(world, folder);
};

TEST_F(Launch, AsksOneQuestionAtATimeAndALateAnswerStillStartsTheAds) {
    std::string opened;
    world.Use<Application>().browser = [&](const std::string& url) { opened = url; };
    Start();
    Advance(world, 12);
    ASSERT_TRUE(TapControl(world, "privacy_link"));
    EXPECT_TRUE(opened.starts_with("file://") && opened.ends_with("/privacy.html")) << opened;
    EXPECT_FALSE(FindControl(world, "consent_accept"));

    ASSERT_TRUE(TapControl(world, "privacy_accept"));
    ReachTown();
    ASSERT_TRUE(TapControl(world, "consent_decline"));
    Advance(world, 1);
    EXPECT_FALSE(GoogleMobileAdsConsentController::isPersonalized());
    EXPECT_TRUE(AdManager::Main->IsRewardedAvailable() && AdManager::Main->IsInterstitialAvailable());
    EXPECT_FALSE(AllAdsController::InterstitialTimerAdShouldShow()) << "the cool-down runs from the start";
}

TEST_F(Launch, TheThirdHasNoAppOpenAdEvenOnReturnFromTheBackground) {
    Return(3);
    Advance(world, 12);
    world.SetBackground(true);
    world.SetBackground(false);
    Advance(world, 1);
    // The log reaches back to before the launch, so this covers the start as well as the return.
    EXPECT_FALSE(log.Has("Showing App Open Ad"));
}

TEST_F(Launch, TheFourthOpensWithAnAd) {
    Return(4);
    Advance(world, 3);
    ASSERT_TRUE(TapControl(world, "ad_close"));
    // Return may have stopped at the ad's held clock, short of the game scene, so the wait is run
    // again once the ad is closed.
    ReachTown();
    EXPECT_EQ(world.SceneName(), kGameSceneName);
}

TEST_F(Launch, ASmallDeviceEndsUpTunedDown) {
    world.Use<Device>().memoryMb = 2500;
    Return(2);
    EXPECT_EQ(world.Use<Screen>().targetFrameRate, 30);
    EXPECT_EQ(world.Use<Screen>().RenderSize(), Size2(960, 540));
}

TEST_F(Launch, ALostNetworkPausesUntilARetryFindsItBack) {
    Return(2);
    network.isOn = false;
    Advance(world, 2.5f);
    ASSERT_TRUE(TapControl(world, "retry"));
    // With the network still off, the tap leaves the game stopped.
    EXPECT_EQ(world.GetClock().TimeScale(), 0);
    network.isOn = true;
    ASSERT_TRUE(TapControl(world, "retry"));
    EXPECT_EQ(world.GetClock().TimeScale(), 1);
}

TEST_F(Launch, APausePanelCarriesTheBannerAndSaysWhenNoAdIsReady) {
    Return(2);
    ASSERT_TRUE(TapControl(world, "settings"));
    EXPECT_TRUE(ShowsText(world, "Find us in town"));

    // With loading stopped, the request ends in a message instead of an ad. The message is gone
    // within 4 seconds, while the panel is still open.
    AdManager::Main->StopRewardedLoading();
    AdManager::Main->DisplayRewardedAd();
    EXPECT_TRUE(ShowsText(world, "No ad is ready"));
    Advance(world, 4);
    EXPECT_FALSE(ShowsText(world, "No ad is ready"));

    ASSERT_TRUE(TapControl(world, "close"));
    EXPECT_FALSE(ShowsText(world, "Find us in town"));
}

}  // namespace
}  // namespace courier
