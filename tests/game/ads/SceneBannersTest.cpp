/*
 * Checks how two banner components request, show and retry their ads at the bottom of the screen.
 * Begin adds one of them and answers the provider's start, after which the test plays the ad
 * network through the listener of the newest view. Retries are timed by watching the total number
 * of loads grow. That total covers replaced views too, because the provider keeps their records.
 */
#include "AdRig.h"
#include "engine/render/Screen.h"
#include "game/ads/AdMobBannerTest.h"
#include "game/ads/AdmobBannerController.h"

namespace courier {
namespace {

class BottomBanners : public AdRig {
protected:
    template <class T>
    T& Begin() {
        world.Use<Screen>().size = {1080, 2400};
        // Stops scaled time, so the retries measured below have to run on unscaled time.
        world.GetClock().SetTimeScale(0);
        T& banner = world.CreateNode("Banner").Add<T>();
        Advance(world);
        // Throws unless the component has asked the provider to start by the end of that frame.
        Answer(provider->starts.at(0), std::nullopt);
        return banner;
    }

    size_t Loads() const {
        size_t count = 0;
        for (const auto& banner : provider->banners) count += banner.loads.size();
        return count;
    }

    double FailAndWait() {
        provider->banners.back().listener.failedToLoad(error);
        // The count is taken after the failure has been reported, so the time returned is that of
        // the next load.
        return SecondsUntil([this, before = Loads()] { return Loads() > before; });
    }
};

TEST_F(BottomBanners, TheControllerReloadsOneViewAfterEverLongerDelays) {
    auto& controller = Begin<AdmobBannerController>();
    auto& view = provider->banners.at(0);
    // 1080 pixels at the scripted scale of 2.625 are 411.4 units, cut to 411.
    EXPECT_EQ(view.settings.size.width, 411);
    for (const double seconds : {15, 30, 60, 120, 300, 300}) EXPECT_NEAR(FailAndWait(), seconds, 0.2);
    EXPECT_EQ(provider->banners.size(), 1u);

    view.visible = false;
    view.listener.loaded();
    EXPECT_TRUE(view.visible);
    // Forces a new view, which also takes the delay back to 15 seconds. The reference to the old
    // record stays valid because the provider keeps its banners in a deque.
    controller.RequestOrShowBanner(true);
    EXPECT_TRUE(view.destroyed);
    EXPECT_NEAR(FailAndWait(), 15, 0.2);

    controller.GetNode().Destroy();
    Advance(world);
    EXPECT_TRUE(provider->banners.back().destroyed);
    // A load that finishes after the component is gone must not be acted on, so the count stays at
    // the one logged earlier.
    provider->banners.back().listener.loaded();
    EXPECT_EQ(log.Count("[BANNER] Loaded ? -> SHOW"), 1);
}

TEST_F(BottomBanners, TheDiagnosticOneDoublesItsDelayAndIgnoresReplacedViews) {
    auto& banner = Begin<AdMobBannerTest>();
    EXPECT_EQ(provider->banners.at(0).settings.size.width, 320);
    banner.RequestBanner(false);
    EXPECT_TRUE(log.Has("[ADMOB TEST] Request already in-flight."));
    // The delay doubles from 30 and stops at 300 where 480 would follow. From the second retry on,
    // two more seconds pass before the load.
    for (const double seconds : {30, 2 + 60, 2 + 120, 2 + 240, 2 + 300}) EXPECT_NEAR(FailAndWait(), seconds, 0.3);

    // The first view has been replaced by now, so its late success is ignored, while that of the
    // newest ends the retries: 400 seconds exceed the longest delay.
    provider->banners.front().listener.loaded();
    EXPECT_FALSE(log.Has("Banner LOADED"));
    provider->banners.back().listener.loaded();
    const size_t loads = Loads();
    Advance(world, 400, 0.1f);
    EXPECT_EQ(Loads(), loads);

    Ref<Node> second = world.CreateNode("Second");
    second->Add<AdMobBannerTest>();
    // The reference has gone empty, so a second instance takes its whole node with it while being
    // added.
    EXPECT_FALSE(second);
}

}  // namespace
}  // namespace courier
