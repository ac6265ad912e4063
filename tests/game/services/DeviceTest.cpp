/*
 * Checks how the game reacts to the device it runs on: its network, memory, screen, keys, fingers
 * and the Android bridge. A test gives the world a fake network or phone, adds the component under
 * test, and steps simulated time or calls it directly. What the component did is then read from
 * the fake's record, the captured log, the visible texts or the shared Screen and Clock. Nothing
 * depends on real hardware or real waiting.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Ui.h"
#include "game/services/AdsManager.h"
#include "game/services/ConnectionDetector.h"
#include "game/services/DevicePerformanceOptimizer.h"
#include "game/services/NoInternetPopup.h"
#include "game/services/NotificationPermissionRequester.h"
#include "game/services/RuntimeStatsOverlay.h"
#include "platform/services/SimulatedNetwork.h"
#include "support/LogCapture.h"
#include "support/Stepping.h"

namespace courier {
namespace {

using Quorvantel::Networking::ConnectionDetector;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Only the second address answers.
struct PatchyNetwork : SimulatedNetwork {
    std::vector<std::string> asked;

    // Notes the address before answering, so asked holds failed attempts too, in the order they
    // were made. The answer depends on isOn at the moment of the request.
    std::unique_ptr<WebRequest> Get(const std::string& url) override {
        asked.push_back(url);
        return Answered(isOn && url == "two");
    }
};

// A phone that refuses no call and writes down what it was asked to do. The handles are distinct
// numbers without further meaning.
struct Phone : PhoneBridge {
    int64_t apiLevel = 34;
    std::vector<std::string> done;

    std::optional<Handle> CurrentActivity() override { return Handle{1}; }
    Handle Create(const std::string&) override { return Handle{2}; }
    // Returns a field's own name as its value, so a constant passed on to another call, such as
    // LENGTH_SHORT, can be read in done.
    Value GetStatic(const std::string&, const std::string& field) override {
        return field == "SDK_INT" ? Value(apiLevel) : Value(field);
    }
    // Expects at least three arguments, with strings in the second and third place. With another
    // type there, std::get throws.
    Value CallStatic(const std::string&, const std::string&, const Arguments& arguments) override {
        done.push_back(std::get<std::string>(arguments[1]) + " " + std::get<std::string>(arguments[2]));
        return Handle{3};
    }
    // 200 shifted left by 20 bits is 200 MB in bytes.
    Value Get(Handle, const std::string&) override { return int64_t(200) << 20; }
    Value Call(Handle, const std::string& method, const Arguments&) override {
        done.push_back(method);
        return Handle{4};
    }
    bool HasPermission(const std::string&) override { return false; }
    void RequestPermission(const std::string& permission) override { done.push_back(permission); }
};

class DeviceTest : public testing::Test {
protected:
    // Makes a T, hands it to the world as its Interface and returns it as a T again, so that the
    // test can reach the fake's own fields. The world keeps the fake alive.
    template <class Interface, class T>
    T& Give() {
        return static_cast<T&>(world.Provide<Interface>(std::make_shared<T>()));
    }

    // Declared before the world and so destroyed after it, which lets it outlive everything that
    // may still log.
    LogCapture log;
    World world;
};

TEST_F(DeviceTest, TheDetectorFallsBackAndNoticesALostNetworkEvenWhilePaused) {
    PatchyNetwork& network = Give<Network, PatchyNetwork>();
    ConnectionDetector& detector = world.CreateNode("Detector").Add<ConnectionDetector>();
    detector.probes = {{{"One", "one"}, {"Two", "two"}}};
    detector._networkCheckDelay = 30;
    network.isOn = false;
    Advance(world, 1);
    // Without a network, no address is even tried.
    EXPECT_THAT(network.asked, ElementsAre());

    network.isOn = true;
    Advance(world, 29);
    EXPECT_TRUE(detector.Available());
    // One round asks the addresses in order and stops at the first that answers. It happens once
    // in these 29 seconds, since the next round is 30 seconds later.
    EXPECT_THAT(network.asked, ElementsAre("one", "two"));
    EXPECT_TRUE(log.Has("One Ping Failed: No connection") && log.Has("Two Web Request Sent Successfully"));
    Advance(world, 2);
    // The second round has now come: two more requests make four.
    EXPECT_EQ(network.asked.size(), 4u);

    // With the game's time stopped, the loss is still seen within one step, and the return within
    // a tenth of a second, without waiting for the next round.
    world.GetClock().SetTimeScale(0);
    network.isOn = false;
    Advance(world);
    EXPECT_FALSE(detector.Available());
    network.isOn = true;
    Advance(world, 0.1f);
    EXPECT_TRUE(detector.Available());
}

TEST_F(DeviceTest, NoNetworkPausesUntilARetryFindsOne) {
    SimulatedNetwork& network = Give<Network, SimulatedNetwork>();
    Node& panel = world.CreateNode("Panel");
    world.Build([&] {
        auto& popup = panel.Add<NoInternetPopup>();
        popup.retryButton = panel.Add<Button>();
        panel.SetActive(false);
        world.CreateNode("Checker").Add<InternetConnectivityChecker>().popup = popup;
    });
    network.isOn = false;
    Advance(world, 2.1f);
    // A retry while the network is still off must leave the popup open.
    panel.Get<Button>()->clicked.Raise();
    network.isOn = true;
    Advance(world, 5);
    // The return of the network alone does not close the popup or restart time. Only the next
    // retry does both.
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(world.GetClock().TimeScale(), 0);

    panel.Get<Button>()->clicked.Raise();
    EXPECT_FALSE(panel.IsActive());
    EXPECT_EQ(world.GetClock().TimeScale(), 1);
}

TEST_F(DeviceTest, SmallDevicesDrawLessAndLessOften) {
    // At 3000 MB the picture is drawn at three quarters of 1280x720, and from 3001 at 0.85 of it.
    // Three quarters of 800x400 would be 600x300, which is raised to the least size of 640x360. At
    // 4001 MB nothing is changed, so both results keep their zeros.
    const struct {
        int memoryMb;
        Size2 display, rendered;
        int frameRate;
    } cases[] = {{3000, {1280, 720}, {960, 540}, 30},
                 {3001, {1280, 720}, {1088, 612}, 30},
                 {2000, {800, 400}, {640, 360}, 30},
                 {4001, {1280, 720}, {0, 0}, 0}};
    for (const auto& [memoryMb, display, rendered, frameRate] : cases) {
        // Replacing the whole Screen clears what the optimizer set in the case before.
        Screen& screen = world.Use<Screen>() = {.displayResolution = display};
        world.Use<Device>().memoryMb = memoryMb;
        // The optimizer does its work as it is added, so no step is needed before the checks.
        world.CreateNode("Tuning").Add<DevicePerformanceOptimizer>();
        EXPECT_EQ(screen.renderResolution, rendered) << memoryMb;
        EXPECT_EQ(screen.targetFrameRate, frameRate) << memoryMb;
        EXPECT_EQ(DevicePerformanceOptimizer::IsMidEndDevice(), memoryMb == 3001);
    }
}

TEST_F(DeviceTest, TheStatisticsToggleByKeyOrThreeFingers) {
    world.CreateNode("Statistics").Add<RuntimeStatsOverlay>();
    Advance(world);
    // Until the first figures are ready, a placeholder is shown.
    EXPECT_THAT(world.Use<Ui>().VisibleTexts(), ElementsAre("Collecting stats..."));
    Advance(world, 0.6f);
    // No phone bridge has been provided, so the memory figures have no source.
    EXPECT_THAT(world.Use<Ui>().VisibleTexts(),
                ElementsAre(AllOf(HasSubstr("Free RAM: N/A\nUsed RAM: N/A\n"), HasSubstr("Avg FPS: 60.0\n"))));

    world.Use<Input>().FeedKey(Key::F9, true);
    Advance(world, 0.1f);
    EXPECT_THAT(world.Use<Ui>().VisibleTexts(), ElementsAre());
    // All three fingers are down together before the next step, which brings the hidden statistics
    // back.
    for (int finger = 0; finger < 3; ++finger) world.Use<Input>().FeedTouchDown(finger, {100 * finger, 100});
    // Steps of 0.05 seconds are 20 frames a second, low enough for the warning.
    Advance(world, 2, 0.05f);
    EXPECT_THAT(world.Use<Ui>().VisibleTexts(), ElementsAre(HasSubstr("LOW FPS")));
}

TEST_F(DeviceTest, APhoneGetsToastsPermissionRequestsAndMemoryFigures) {
    auto& requester = world.CreateNode("Permission").Add<NotificationPermissionRequester>();
    auto& services = world.CreateNode("Start-up").Add<AdsManager>();
    // There is no phone yet. Both calls must pass without harm, and neither is made up for once
    // the phone arrives, as the exact list below shows.
    requester.RequestNotificationsPermissionIfNeeded();
    services.VisitPrivacyPolicy();

    Phone& phone = Give<PhoneBridge, Phone>();
    for (const int level : {33, 34}) {
        phone.apiLevel = level;
        requester.RequestNotificationsPermissionIfNeeded();
    }
    services.VisitPrivacyPolicy();
    // The two requests above lead to one permission prompt between them. The second entry is the
    // toast's text and duration as CallStatic noted them, and the third is the call that shows it.
    EXPECT_THAT(phone.done,
                ElementsAre("android.permission.POST_NOTIFICATIONS", "PrivacyPolicy is missing! LENGTH_SHORT", "show"));

    world.Use<Device>().memoryMb = 1000;
    world.CreateNode("Statistics").Add<RuntimeStatsOverlay>();
    Advance(world, 0.6f);
    // Used memory is the device's total less the free figure from the phone: 1000 - 200 = 800.
    EXPECT_THAT(world.Use<Ui>().VisibleTexts(),
                ElementsAre(AllOf(HasSubstr("Free RAM: 200 MB\nUsed RAM: 800 MB\n"), HasSubstr("LOW FREE RAM"))));
}

}  // namespace
}  // namespace courier
