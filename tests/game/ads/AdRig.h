/*
 * Builds the ad layer over a scripted provider that records requests, so that tests can play the
 * provider's answers themselves. Answer sends one from another thread and then runs a frame, and
 * callbacks made with Note write to a shared list in the order they are delivered. SecondsUntil
 * measures delays by stepping the world. The provider does not count as started until a test says
 * so.
 */
#pragma once

#include <gmock/gmock.h>

#include <thread>

#include "ScriptedAdProvider.h"
#include "game/ads/AdManager.h"
#include "game/ads/AppOpenedAd.h"
#include "game/ads/BannerAd.h"
#include "game/ads/GoogleMobileAdsController.h"
#include "game/ads/InterstitiallAd.h"
#include "game/ads/NativeAd.h"
#include "game/ads/RectangleBannerAd.h"
#include "game/ads/RewardeddAd.h"
#include "game/services/FirebaseManager.h"
#include "platform/Preferences.h"
#include "support/LogCapture.h"
#include "support/ServiceRig.h"
#include "support/Stepping.h"

namespace courier {

using namespace Quorvantel::AdMob;
using testing::ElementsAre;
using testing::IsEmpty;

/// The ad layer with every format, over a scripted provider.
class AdRig : public testing::Test {
protected:
    AdRig() {
        // The worker and the scripted provider enter the world before the ad components are built
        // on it.
        auto& worker = world.Provide(std::make_shared<Worker>(world, Worker::Pace::Lockstep));
        world.Provide<AdProvider>(provider = std::make_shared<ScriptedAdProvider>(worker));
        world.Build([&] {
            Node& node = world.CreateNode("Ads");
            ads = node.Add<AdManager>();
            node.Add<InterstitiallAd>().AdUnitID = "between";
            node.Add<RewardeddAd>().AdUnitID = "reward";
            node.Add<AppOpenedAd>().AdUnitID = "launch";
            node.Add<BannerAd>().AdUnitID = "strip";
            node.Add<RectangleBannerAd>().AdUnitID = "panel";
            node.Add<NativeAd>();
        });
    }

    /// Starts the remote-value service, whose fetch finds this.
    void LoadRemote(const std::string& json) {
        network = &ProvideServices(world, folder, json);
        world.CreateNode("Remote").Add<Quorvantel::Firebase::FirebaseManager>();
        Advance(world);
    }

    // Raises the start event directly, without going through consent.
    void ReportProviderStarted() { GoogleMobileAdsController::OnGoogleMobileAdsInitialized().Raise(); }

    /// Calls a listener on another thread, then runs the frame that delivers what it queued.
    template <class Listener, class... Args>
    void Answer(Listener listener, Args... args) {
        // Joining first ensures that everything the listener queued is there when the frame runs.
        // The thread works on copies of the listener and its arguments.
        std::thread(listener, args...).join();
        Advance(world);
    }

    /// A callback that adds its name to `heard`.
    AdCallback Note(std::string name) {
        // The thread is noted when the callback is made, and each call must come back on that same
        // thread.
        return [this, name, mainThread = std::this_thread::get_id()] {
            EXPECT_EQ(std::this_thread::get_id(), mainThread) << name;
            heard.push_back(name);
        };
    }

    /// How many seconds pass until the condition holds, to a tenth.
    double SecondsUntil(const std::function<bool()>& condition) {
        // Real time still advances when the time scale is 0. The limit of 400 seconds ends the
        // wait if the condition is never met.
        const double start = world.GetClock().RealTime();
        while (!condition() && world.GetClock().RealTime() < start + 400) world.Step(0.1f);
        return world.GetClock().RealTime() - start;
    }

    template <class T>
    T& Format() {
        return *ads->GetNode().Get<T>();
    }

    const AdError error{7, "no fill"};
    LogCapture log;
    TempFolder folder;
    std::vector<std::string> heard;
    std::shared_ptr<ScriptedAdProvider> provider;
    // Members are destroyed in reverse order, so the world goes before the provider, the log and
    // the list its callbacks write to.
    World world;
    Ref<AdManager> ads;
    SimulatedNetwork* network = nullptr;
};

}  // namespace courier
