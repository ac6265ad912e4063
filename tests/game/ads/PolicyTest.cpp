/*
 * Drives the controller that decides when ads may appear, together with the caller that counts
 * down to an interstitial. Begin loads the remote settings, sets the network state, adds the
 * controller and then reports the provider as started, so a test calls it before it touches
 * policy. From there a test moves the world's time on and answers ads through the listeners that
 * the scripted provider has recorded. Results are read from those recorded shows, the notes in
 * heard, the analytics lines and the state of the panels.
 */
#include "AdRig.h"
#include "engine/ui/Text.h"
#include "game/ads/AllAdsController.h"
#include "game/ads/RoamingInterstitialCaller.h"
#include "game/flow/FirstTimeTutorial.h"
#include "game/services/ConnectionDetector.h"
#include "platform/Device.h"

namespace courier {
namespace {

constexpr const char* kCoolDown = R"({"InterstitialTimeControl": true, "Interstitial_timer": 30, "AppOpenAd": true})";

class Policy : public AdRig {
protected:
    void Begin(const std::string& remoteJson, bool online = true) {
        LoadRemote(remoteJson);
        network->isOn = online;
        world.CreateNode("Connection").Add<Quorvantel::Networking::ConnectionDetector>()._networkCheckDelay = 30;
        policy = world.CreateNode("Policy").Add<AllAdsController>();
        ReportProviderStarted();
    }

    RoutineHandle StartSplashWait() { return policy->StartRoutine(policy->WaitForAdLoading()); }

    // Counts lines rather than occurrences. The name is searched for with its quotes, so a longer
    // event name that contains it is not counted.
    int Sent(const std::string& event) const {
        return int(std::ranges::count_if(AnalyticsLines(folder), [&](const std::string& line) {
            return line.find('"' + event + '"') != line.npos;
        }));
    }

    static bool GateIsOpen() { return AllAdsController::InterstitialTimerAdShouldShow(); }

    // Bound while the fixture is being constructed, so the provider in the base class has to exist
    // by then.
    ScriptedAdProvider::Buffer& interstitial = provider->interstitial;
    Ref<AllAdsController> policy;
};

TEST_F(Policy, EveryInterstitialRequestEndsExactlyOnce) {
    Begin(kCoolDown);
    // True when the call led to a show at once. The note is what reaches heard when the controller
    // reports the request as finished, so the list at the end proves that no request was dropped
    // or reported twice.
    const auto request = [&](const char* name) {
        const size_t shows = interstitial.shows.size();
        policy->ShowInterstitial(Note(name));
        return interstitial.shows.size() > shows;
    };
    EXPECT_FALSE(request("empty"));

    // The buffer claims to hold ads but Take returns null, so the controller must finish the
    // request although its availability check succeeded.
    interstitial.ready = 9;
    interstitial.handsOut = false;
    EXPECT_FALSE(request("none handed out"));

    interstitial.handsOut = true;
    // The first look finds nothing and the second finds an ad, as if it had loaded between two
    // checks. Either outcome is accepted, but an ad that was shown has to be answered or its note
    // would never arrive.
    interstitial.arrivesAfterLooks = 1;
    if (request("arrived meanwhile")) Answer(interstitial.shows.back().failedToShow, error);

    // A failed show leaves the gate open, which is why the next request still shows. The ad that
    // closes normally starts the cool-down, so the last request ends without a show.
    ASSERT_TRUE(request("failed"));
    Answer(interstitial.shows.back().failedToShow, error);
    ASSERT_TRUE(request("closed"));
    Answer(interstitial.shows.back().closed);
    EXPECT_FALSE(request("gate closed"));
    EXPECT_THAT(heard, ElementsAre("empty", "none handed out", "arrived meanwhile", "failed", "closed", "gate closed"));
}

TEST_F(Policy, TheCoolDownRunsInScaledTimeFromTheLatestAd) {
    Begin(kCoolDown);
    policy->timerOnStart = true;
    Advance(world, 10);
    EXPECT_FALSE(GateIsOpen());
    // Restarts the 30 seconds ten seconds in. Had the first start counted, about 20 would remain
    // at the end; had the 60 seconds at time scale 0 counted, the gate would already be open.
    policy->InterstitialTimerAdStart();
    world.GetClock().SetTimeScale(0);
    Advance(world, 60, 0.1f);
    world.GetClock().SetTimeScale(1);
    EXPECT_NEAR(SecondsUntil(GateIsOpen), 30, 0.2);
}

TEST_F(Policy, AReturnBringsAnAppOpenAdOnlyThroughAnOpenGate) {
    Begin(kCoolDown);
    // Two ads are in stock, so the missing second show is due to the gate and not to an empty
    // buffer. Closing the first ad shuts the gate for 30 seconds, and the second return comes
    // after one.
    provider->appOpen.ready = 2;
    world.SetBackground(true);
    EXPECT_THAT(provider->appOpen.shows, IsEmpty());
    world.SetBackground(false);
    Answer(provider->appOpen.shows.at(0).closed);
    Advance(world, 1);
    world.SetBackground(true);
    world.SetBackground(false);
    EXPECT_EQ(provider->appOpen.shows.size(), 1u);
}

TEST_F(Policy, ListsOfLaunchNumbersSwitchAdsOff) {
    Begin(
        R"({"spaced": "1, 3 ,2", "signed": "+3", "worded": "x,3", "empty": "", "commas": " ,, ", "longer": "33,3x,-3,3.0",
              "SplashAppOpen": true, "SplashInterstitial": true, "SplashAdSessionExclude": "3", "AppOpenAd": true})");
    Prefs().SetInt("Session", 3);
    // Entries are trimmed and compared as whole numbers: "+3" equals 3, and the unreadable "x"
    // does not spoil the 3 behind it. In the next list "33", "3x", "-3" and "3.0" all fail to
    // match, as do empty entries and a key that is absent.
    for (const char* key : {"spaced", "signed", "worded"}) EXPECT_TRUE(policy->SessionsExclude(key)) << key;
    for (const char* key : {"empty", "commas", "longer", "missing"}) EXPECT_FALSE(policy->SessionsExclude(key)) << key;
    // The splash list switches off both splash formats for launch 3 but leaves the ordinary
    // app-open setting alone. Launch 4 is then picked up by the same controller, so the number is
    // read at the time of the call.
    EXPECT_FALSE(policy->SplashAppOpen() || policy->SplashInterstitial());
    EXPECT_TRUE(policy->AppOpenAd());
    Prefs().SetInt("Session", 4);
    EXPECT_TRUE(policy->SplashAppOpen() && policy->SplashInterstitial());
}

TEST_F(Policy, TheSplashShowsAnAppOpenAdOnceItIsThereAndWaitsForAnInterstitialUntilTheTimeOut) {
    Begin(R"({"SplashAppOpen": true, "SplashInterstitial": true})");
    const RoutineHandle wait = StartSplashWait();
    Advance(world, 4);
    provider->appOpen.ready = 1;
    // The limit runs from the start of the wait, not from the ad: 4 + 0.6 + 5.4 makes 10 seconds.
    // The interstitial buffer stays empty, so the wait can end by time-out alone.
    EXPECT_NEAR(SecondsUntil([&] { return !provider->appOpen.shows.empty(); }), 0.6, 0.15);
    EXPECT_NEAR(SecondsUntil([&] { return !wait; }), 5.4, 0.3);
}

TEST_F(Policy, TheSplashWaitIsBoundedWhateverFails) {
    // Each call starts a new wait as the predicate is built, so the time is measured from that
    // moment. Because policy is looked up during the call, the lambda may be defined ahead of
    // Begin.
    const auto splashSeconds = [&] { return SecondsUntil([wait = StartSplashWait()] { return !wait; }); };
    Begin("not JSON");
    EXPECT_NEAR(splashSeconds(), 10 + 1, 0.4) << "the fetch failed";
    network->isOn = false;
    EXPECT_NEAR(splashSeconds(), 3 + 1, 0.4) << "offline";
    Quorvantel::Firebase::FirebaseManager::Main->GetNode().Destroy();
    // Both delays apply here, one after the other: 10 for the settings, 3 for the connection and
    // the final 1 give 14 seconds.
    EXPECT_NEAR(splashSeconds(), 10 + 3 + 1, 0.4) << "offline and never initialised";
}

TEST_F(Policy, ReportsTheDeviceAndTheFirstChangeOfConnection) {
    // Set ahead of Begin because the device events are expected without the test asking for them.
    world.Use<Device>().memoryMb = 3500;
    Begin("{}", false);
    Advance(world, 11);
    // The connection comes back twice, yet the change is reported once. The drop in between must
    // not count as a session that started online.
    for (const bool online : {true, false, true}) {
        network->isOn = online;
        Advance(world, 1);
    }
    for (const char* event : {"device_ram_high", "device_memory_3_5gb", "device_screen_resolution_1280x720",
                              "Offline_Session", "Started_Offline_Went_Online"}) {
        EXPECT_EQ(Sent(event), 1) << event;
    }
    EXPECT_EQ(Sent("Started_Online_Went_Offline"), 0);

    // Pairs on both sides of a boundary: 1299 is still the 1 GB class while 1300 is already the
    // next, and 12299 and 12300 split the same way. DeviceEvents reads the memory anew, so one
    // controller serves all four.
    for (const auto& [memoryMb, size] : {std::pair{1299, "1gb"}, {1300, "1_5gb"}, {12299, "12gb"}, {12300, "16gb"}}) {
        world.Use<Device>().memoryMb = memoryMb;
        policy->DeviceEvents();
        EXPECT_EQ(Sent(std::string("device_memory_") + size), 1) << memoryMb;
    }
}

TEST_F(Policy, ItsPanelFollowsTheConnection) {
    Begin("{}");
    policy->noInternetPanel = world.CreateNode("Panel");
    policy->NoInternetCheck();
    for (const bool online : {true, false, true}) {
        network->isOn = online;
        Advance(world, 1);
        policy->CheckForConnection();
        EXPECT_EQ(policy->noInternetPanel->IsActive(), !online);
    }
}

class Roaming : public Policy {
protected:
    // Meets the conditions that the caller waits for, a level above the first and a finished
    // tutorial, so that a test has to undo one to hold the countdown back.
    Roaming() {
        Begin(kCoolDown);
        Prefs().SetInt("ORDER_LEVEL_NO", 2);
        Prefs().SetInt(FirstTimeTutorial::PREF_DONE, 1);
        world.Build([&] {
            auto& caller = world.CreateNode("Roaming").Add<RoamingInterstitialCaller>();
            caller.countdownPanel = panel = world.CreateNode("Countdown");
            caller.countdownText = text = panel->Add<Text>();
        });
    }

    double SecondsUntilCountdown() {
        return SecondsUntil([&] { return panel->IsActive(); });
    }

    Ref<Node> panel;
    Ref<Text> text;
};

TEST_F(Roaming, CountsDownAfterTheGracePeriodEvenWhilePaused) {
    interstitial.ready = 2;
    world.GetClock().SetTimeScale(0);
    EXPECT_NEAR(SecondsUntilCountdown(), 25.5, 0.7);
    // Moves to the middle of the first second, so the texts are read about 0.5, 1.5 and 2.5
    // seconds in, well away from the moments at which they change.
    Advance(world, 0.5f);
    for (const char* shown : {"Ad showing in 3", "Ad showing in 2", "Ad showing in 1"}) {
        EXPECT_EQ(text->text, shown);
        Advance(world, 1);
    }
    Advance(world, 10);
    ASSERT_EQ(interstitial.shows.size(), 1u);
    EXPECT_FALSE(panel->IsActive());

    // The cool-down runs in scaled time, unlike the countdown, so time must flow again before the
    // ad is closed. One of the two ads is left for the second countdown.
    world.GetClock().SetTimeScale(1);
    Answer(interstitial.shows[0].closed);
    EXPECT_NEAR(SecondsUntilCountdown(), 30.5, 0.7);
}

TEST_F(Roaming, WaitsForTheTutorialAndTheFirstDeliveryAndGivesWayToAClosedGate) {
    interstitial.ready = 1;
    // Each pair breaks one condition and meets the other. Forty seconds is well past the grace
    // period of about 25, so nothing but that condition can be holding the panel back.
    for (const auto& [level, taught] : {std::pair{1, 1}, {2, 0}}) {
        Prefs().SetInt("ORDER_LEVEL_NO", level);
        Prefs().SetInt(FirstTimeTutorial::PREF_DONE, taught);
        EXPECT_FALSE(AdvanceUntil(
            world, [&] { return panel->IsActive(); }, 40));
    }
    // The level is still 2 from the last pair. With the grace period long over, the countdown
    // follows within about a second.
    Prefs().SetInt(FirstTimeTutorial::PREF_DONE, 1);
    EXPECT_LT(SecondsUntilCountdown(), 1.2);
    // Shuts the gate in the middle of the countdown, which must take the panel away and show
    // nothing although an ad is ready.
    policy->InterstitialTimerAdStart();
    Advance(world, 1.1f);
    EXPECT_FALSE(panel->IsActive());
    Advance(world, 5);
    EXPECT_THAT(interstitial.shows, IsEmpty());
}

}  // namespace
}  // namespace courier
