/*
 * Checks what the reporting code sends and when, from service start-up and remote values to level
 * events, the launch report and the dispatcher for other threads. Most tests provide simulated
 * services that write each event as a line of JSON into a temporary folder, and Sent takes these
 * lines out again. Components are added first and do their start-up work as the world steps. The
 * world is optional, so that a test can replace it and play several launches against the same
 * folder.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/render/Screen.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/FirebaseHandler.h"
#include "game/services/FirebaseInitializer.h"
#include "game/services/FirebaseManager.h"
#include "game/services/FirebaseRemoteConfigManager.h"
#include "game/services/ThreadDispatcher.h"
#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/services/AnalyticsServices.h"
#include "support/LogCapture.h"
#include "support/ServiceRig.h"
#include "support/Stepping.h"

namespace courier {
namespace {

using Quorvantel::Firebase::FirebaseHandler;
using Quorvantel::Firebase::FirebaseManager;
using testing::ElementsAre;
using testing::HasSubstr;
using Type = FirebaseManager::DefaultValue::ValueType;

class ReportingTest : public testing::Test {
protected:
    ReportingTest() { world.emplace(); }

    // Fills in the defaults after adding the manager, so this must happen before the world's next
    // step, when the manager starts up.
    FirebaseManager& AddManager(std::vector<FirebaseManager::DefaultValue> defaults = {}) {
        FirebaseManager& manager = world->CreateNode("Services").Add<FirebaseManager>();
        manager._defaultValues = std::move(defaults);
        return manager;
    }

    /// The events since the last call.
    std::vector<std::string> Sent() {
        // Deletes the file after reading it, so each call gives only newer events. If nothing was
        // sent since, the file is absent, and remove accepts that.
        auto lines = AnalyticsLines(folder);
        std::filesystem::remove(folder / "analytics.jsonl");
        return lines;
    }

    LogCapture log;
    TempFolder folder;
    // Declared last and so destroyed first, before the folder that its services write to.
    std::optional<World> world;
};

TEST_F(ReportingTest, EventsLoggedWhileTheServiceStartsGoOutOnceAndInOrder) {
    world->Use<Worker>();  // Running freely, so that it races the loop below.
    ProvideServices(*world, folder);
    FirebaseManager& manager = AddManager();
    int count = 0;
    // Sends at least 20 events and goes on until the manager is ready. Events 0 to 3 are logged
    // before the first step, so some must be held back and later ones must not overtake them.
    for (; count < 20 || !manager.dataLoaded(); ++count) {
        manager.LogEvent(std::to_string(count));
        if (count >= 3) world->Step(0);
    }
    const auto sent = Sent();
    // Stops here on a wrong count, because the loop below would otherwise read past the end of
    // sent.
    ASSERT_EQ(int(sent.size()), count);
    for (int i = 0; i < count; ++i) EXPECT_EQ(sent[i], fmt::format(R"({{"service":"analytics","name":"{}"}})", i));
}

TEST_F(ReportingTest, ReadsGiveFetchedValuesOverDefaults) {
    // The fetched timer competes with a default of 30, and gaps has an empty piece in the middle
    // of its list.
    ProvideServices(*world, folder, R"({"timer": 45, "list": "5;7;9", "gaps": "5;;9"})");
    FirebaseManager& manager =
        AddManager({{"timer", "30", Type::Long}, {"on", " TRUE ", Type::Bool}, {"blank", " ", Type::Bool}});
    // Starts at 1 to show that a failed read also writes: it sets the value to 0.
    int64_t timer = 1;
    EXPECT_FALSE(manager.TryGetLong("timer", timer));
    EXPECT_EQ(timer, 0);
    EXPECT_TRUE(log.Has("Could not fetch Value for timer, Remote Config not yet initialized."));

    Advance(*world);
    EXPECT_TRUE(manager.dataLoaded());
    EXPECT_TRUE(manager.TryGetLong("timer", timer));
    EXPECT_EQ(timer, 45);
    // The default is " TRUE ", so spaces and capitals do not matter in a bool.
    EXPECT_TRUE(manager.GetBool("on"));
    EXPECT_THAT(manager.GetLongs("list"), ElementsAre(5, 7, 9));
    // A missing key reads as one empty string, not as an empty list.
    EXPECT_THAT(manager.GetStrings("missing"), ElementsAre(""));
    // The list is cut at each semicolon, and the empty piece between 5 and 9 is not a number. It
    // is reported by an exception, not skipped.
    EXPECT_THROW(manager.GetLongs("gaps"), std::invalid_argument);
    EXPECT_TRUE(log.Has("Remote Config Default Value for blank is Empty"));
    EXPECT_EQ(manager.Firebase_Instance_ID().size(), 32u);
}

TEST_F(ReportingTest, AFailedFetchKeepsTheDefaultsAndBadDefaultsEndTheChain) {
    // Text that is not JSON fails the fetch but leaves the default of 30 in force. A default that
    // does not fit its type, or a key given twice, ends the start-up before any default applies,
    // so the timer reads 0.
    const struct {
        const char* remote;
        FirebaseManager::DefaultValue second;
        int timer;
    } cases[] = {{"not JSON", {"other", "1", Type::Long}, 30},
                 {"{}", {"other", "soon", Type::Long}, 0},
                 {"{}", {"timer", "1", Type::Long}, 0}};
    for (const auto& [remote, second, timer] : cases) {
        // Replacing the world ends the previous case's manager and services before new ones are
        // provided.
        ProvideServices(world.emplace(), folder, remote);
        FirebaseManager& manager = AddManager({{"timer", "30", Type::Long}, second});
        Advance(*world, 1);
        // Being initialised and having data are separate states: each of these failures comes
        // after the first and prevents the second.
        EXPECT_TRUE(manager.Initialized());
        EXPECT_FALSE(manager.dataLoaded());
        EXPECT_EQ(manager.GetLong("timer"), timer);
    }
}

TEST_F(ReportingTest, AnUnavailableServiceStaysUninitialised) {
    // Answers the dependency check with a failure, right inside the call. Consent is set
    // regardless, while each later stage of the start-up fails the test if it is reached.
    struct Unavailable : AnalyticsService {
        void SetConsent(const Consent& consent) override { EXPECT_EQ(consent.size(), 4u); }
        void CheckDependencies(Answer answer) override { answer("UnavailableDisabled"); }
        void EnableCollection() override { ADD_FAILURE(); }
        void RequestInstanceId(Answer) override { ADD_FAILURE(); }
        void LogEvent(const std::string&, const Parameters&) override { ADD_FAILURE(); }
    };
    world->Provide<AnalyticsService>(std::make_shared<Unavailable>());
    FirebaseManager& manager = AddManager();
    Advance(*world, 1);
    // The event is kept back and never reaches the service, whose LogEvent would fail the test.
    manager.LogEvent("held");
    manager.SetScreen("Shop", nullptr);
    EXPECT_FALSE(manager.Initialized());
    EXPECT_TRUE(log.Has("Could not resolve all Firebase dependencies: UnavailableDisabled"));
    EXPECT_TRUE(log.Has("Firebase not yet initialized.Shop"));
}

TEST_F(ReportingTest, TheHandlerForwardsOncePerConnectionAndNothingInDevelopment) {
    ProvideServices(*world, folder);
    AddManager();
    Advance(*world);
    Node& button = world->CreateNode("Button");
    FirebaseHandler& handler = button.Add<FirebaseHandler>();
    handler.Connect(&button);
    handler.SetScreen("Shop");
    // SetScreen has used up the connection, so this event is refused with a log line until Connect
    // is called again.
    handler.LogEvent("second");
    // The parameters are JSON inside a JSON string, which is why their quotes appear with
    // backslashes.
    EXPECT_THAT(Sent(), ElementsAre(testing::AllOf(HasSubstr("screen_view"), HasSubstr(R"(screen_name\":\"Shop)"))));
    EXPECT_TRUE(log.Has("Logging Firebase Event through FirebaseHandler on Button requires a Connection"));

    world->Use<Application>().isDevelopmentBuild = true;
    // The connection is renewed, so it is the development build alone that turns the event into a
    // log line.
    handler.Connect(&button);
    handler.LogEvent("third");
    EXPECT_THAT(Sent(), ElementsAre());
    EXPECT_TRUE(log.Has("Logging Firebase event third by Button"));
}

TEST_F(ReportingTest, TheOlderStartPathAppliesTheTimer) {
    ProvideServices(*world, folder, R"({"Interstitial_timer": 12.5})");
    // The receiver of the remote value exists before the start-up begins. Afterwards the world is
    // stepped until it reports ready, for one second at most.
    auto& remote = world->CreateNode("Remote").Add<FirebaseRemoteConfigManager>();
    world->CreateNode("Start").Add<FirebaseInitializer>().InitializeFirebase();
    EXPECT_TRUE(AdvanceUntil(
        *world, [&] { return remote.IsConfigReady(); }, 1));
    EXPECT_TRUE(FirebaseInitializer::IsInitialized());
    EXPECT_EQ(remote.interstitialTimer, 12.5f);
}

TEST_F(ReportingTest, LevelEventsHaveTheirExactFormsAndItemsAreEscaped) {
    ProvideServices(*world, folder);
    // The app metrics service is not active yet, so only one of the two services gets this event.
    AnalyticsManager::LogLevelCompleteEvent(3);
    EXPECT_THAT(Sent(), ElementsAre(R"({"service":"game-analytics","name":"Level_3_Complete","status":"Complete"})"));

    // From here on each level event goes to both services, to game analytics first. An action
    // event is named with a colon and has no status, unlike a start.
    world->Find<AppMetricsService>()->Activate(false);
    AnalyticsManager::LogLevelStartEvent(1);
    AnalyticsManager::LogLevelActionEvent(12, "Fail");
    EXPECT_THAT(Sent(),
                ElementsAre(R"({"service":"game-analytics","name":"Level_1_Start","status":"Start"})",
                            R"({"service":"app-metrics","name":"GameData","payload":"{\"Level_1\":\"Start\"}"})",
                            R"({"service":"game-analytics","name":"Level_12:Fail"})",
                            R"({"service":"app-metrics","name":"GameData","payload":"{\"Level_12\":\"Fail\"}"})"));

    // The quote and the backslash must be escaped, or the logged text would not be valid JSON.
    AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras, {"a\"b", "c\\"});
    EXPECT_TRUE(log.Has(R"({"a\"b":"c\\"})"));
}

TEST_F(ReportingTest, TheLaunchIsReportedAfterFourSecondsAndFirstsOnlyOnce) {
    // Plays one launch in a fresh world. The folder and the preferences file stay the same, so the
    // second launch knows what the first one reported.
    const auto launch = [&] {
        ProvideServices(world.emplace(), folder);
        world->Provide(std::make_shared<Preferences>(*world, folder / "prefs.sqlite"));
        world->Use<Device>().memoryMb = 3816;
        world->CreateNode("Start-up").Add<AdsManager>();
        // Just short of four seconds nothing may have been sent. The 0.2 seconds that follow cross
        // that mark.
        Advance(*world, 3.9f);
        EXPECT_THAT(Sent(), ElementsAre());
        Advance(*world, 0.2f);
        // Quitting writes the preferences to disk, where the next launch looks for what has
        // already been reported.
        world->Quit();
        return Sent();
    };
    const auto consent = HasSubstr(R"({\"Monetization\":{\"PersonalizedAds\":{\"True\":\"Unknown\"}}})");
    const auto start = HasSubstr("Game_Start"), first = HasSubstr("First Open");

    // The first launch sends nine events: three starts, three first opens, the consent, the memory
    // class and one unknown value. The second sends only the starts and the consent.
    EXPECT_THAT(launch(), ElementsAre(start, start, HasSubstr(R"("payload":"\"Game_Start\"")"), first, first, first,
                                      consent, HasSubstr("4GB"), HasSubstr("Unknown")));
    EXPECT_THAT(launch(), ElementsAre(start, start, start, consent));
    // Instance now refers to the component of the second launch, whose world still exists here.
    EXPECT_FLOAT_EQ(AdsManager::Instance->Ram(), 3.8f);
    EXPECT_EQ(world->Use<Screen>().targetFrameRate, 60);
}

TEST_F(ReportingTest, DispatchedActionsRunInOrderPastAFailure) {
    ProvideServices(*world, folder);
    ThreadDispatcher::Initialize();
    // The second call must not add another dispatcher, which the single root node confirms.
    ThreadDispatcher::Initialize();
    EXPECT_EQ(world->Roots().size(), 1u);

    std::vector<int> ran;
    // The thread is joined before the world steps, so the queue is complete by then, and ran is
    // touched only by the actions run during Advance.
    std::thread([&] {
        // The inner action is queued while the queue is being worked off. It goes to the end,
        // which is why 2 comes after 1.
        ThreadDispatcher::Enqueue([&] { ThreadDispatcher::Enqueue([&] { ran.push_back(2); }); });
        ThreadDispatcher::Enqueue([] { throw std::runtime_error("broken"); });
        // An empty action is passed over. Calling it would throw, and a second failure would show
        // up among the events.
        ThreadDispatcher::Enqueue({});
        ThreadDispatcher::Enqueue([&] { ran.push_back(1); });
    }).join();
    Advance(*world);
    EXPECT_THAT(ran, ElementsAre(1, 2));
    EXPECT_THAT(Sent(), ElementsAre(testing::AllOf(HasSubstr("Dispatcher"), HasSubstr("broken"))));
}

}  // namespace
}  // namespace courier
