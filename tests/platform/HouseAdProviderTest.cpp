/*
 * Runs the provider of house ads with two made-up campaigns and watches it as a game would,
 * through its callbacks, the visible texts, the controls and the clock. It covers preloading,
 * full-screen ads, banners, native ads, consent and the inspector. Callbacks add their names to
 * one shared list, so the tests can check their order as well as their thread. Time passes only
 * through Advance or a simulated tap, which makes delays and refreshes exact.
 */
#include "platform/ads/house/HouseAdProvider.h"

#include <gmock/gmock.h>

#include "engine/ui/Canvas.h"
#include "platform/Preferences.h"
#include "platform/ads/house/AdArt.h"
#include "support/Controls.h"

namespace courier {
namespace {

using testing::ElementsAre;

/// Counts the frames in which the game runs.
struct FrameCounter : Component {
    // Has to be set before the next frame runs, because OnFrame does not check it.
    int* count = nullptr;
    void OnFrame() override { ++*count; }
};

class HouseAds : public testing::Test {
protected:
    /// A listener that notes its name, marked with a star if it is called off the main thread.
    auto Note(std::string name) {
        // Remembers the thread on which the listener was made, which here is the test's own, and
        // compares it at each call. The parameter pack lets one listener fit callbacks with any
        // arguments.
        return [this, name, mainThread = std::this_thread::get_id()](const auto&...) {
            heard.push_back(std::this_thread::get_id() == mainThread ? name : name + "*");
        };
    }

    AdPreloader& Preload(FullScreenFormat format, uint32_t bufferSize) {
        AdPreloader& preloader = provider.Preloader(format);
        preloader.Start("unit", {.bufferSize = bufferSize}, {});
        // Half a second is enough for the buffer to fill.
        Advance(world, 0.5f);
        return preloader;
    }

    void Show(FullScreenFormat format) {
        // The ad must already be loaded, since the result of Take is used unchecked. It is not
        // kept either, so the ad on the screen does not depend on the caller holding it.
        Preload(format, 1).Take("unit")->Show({.opened = Note("opened"),
                                               .closed = Note("closed"),
                                               .failedToShow = Note("failed"),
                                               .rewarded = Note("reward")});
    }

    std::vector<std::string> heard;
    World world;
    // Provided before the provider is built, since members are set up in the order of their
    // declaration.
    Worker& worker = world.Provide(std::make_shared<Worker>(world, Worker::Pace::Lockstep));
    HouseAdProvider provider{world, {{.name = "First shop", .emoji = "🍕"}, {.name = "Second shop"}}};
};

TEST_F(HouseAds, BuffersHoldOneToTenAdsAndRefill) {
    // The size asked for is held between 1 and 10: 0 gives 1, 3 stays 3, and the largest unsigned
    // number gives 10.
    for (const auto& [asked, held] : {std::pair{0u, 1}, {3u, 3}, {~0u, 10}}) {
        AdPreloader& preloader = Preload(FullScreenFormat::Interstitial, asked);
        int taken = 0;
        while (preloader.Take("unit")) ++taken;
        EXPECT_EQ(taken, held);
        // One step after being emptied, the buffer has an ad again. Stop then ends the refilling
        // and drops what was loaded.
        Advance(world);
        EXPECT_TRUE(preloader.IsAdAvailable("unit"));
        preloader.Stop("unit");
        Advance(world);
        EXPECT_FALSE(preloader.IsAdAvailable("unit"));
    }
}

TEST_F(HouseAds, AFullScreenAdHoldsTheGameAndTakesAllInputUntilItAndTheOneAskedForMeanwhileAreClosed) {
    Node& game = world.CreateNode("Game");
    game.Add<Canvas>();
    // This button listens to the same key that closes an ad. If a key press got through to the
    // game, "settings" would appear in heard.
    AdArt::AddButton(game, {.size = Vec2(100)}, "settings", Key::Escape, kWhite).clicked.Add(Note("settings"));
    int frames = 0;
    game.Add<FrameCounter>().count = &frames;
    // An unusual speed shows that closing the ads restores the earlier value and does not simply
    // set 1.
    world.GetClock().SetTimeScale(0.5f);
    Show(FullScreenFormat::Interstitial);
    const double time = world.GetClock().Time(), realTime = world.GetClock().RealTime();
    const int framesBefore = frames;
    // Asked for while the first ad is still up, so it has to wait its turn.
    Show(FullScreenFormat::AppOpen);
    // Too early to close the ad. The press must also not reach the game, and even the ad offers no
    // usable control yet.
    TapKey(world, Key::Escape);
    EXPECT_TRUE(world.Use<Ui>().UsableControls().empty());
    EXPECT_TRUE(ShowsText(world, "Ad") && ShowsText(world, "First shop"));

    Advance(world, 10);
    // The clock must stand still, not just run slowly, so the times are compared exactly.
    EXPECT_EQ(world.GetClock().Time(), time);
    EXPECT_EQ(world.GetClock().RealTime(), realTime);
    EXPECT_EQ(frames, framesBefore) << "the game ran beneath the ad";
    // By now the ad can be closed, and closing it opens the one that was waiting. The game stays
    // stopped until that one is closed too.
    TapKey(world, Key::Escape);
    EXPECT_THAT(heard, ElementsAre("opened*", "closed*", "opened*")) << "the second ad waited for the first";
    Advance(world, 10);
    TapKey(world, Key::Escape);
    EXPECT_THAT(heard, ElementsAre("opened*", "closed*", "opened*", "closed*"));
    EXPECT_EQ(world.GetClock().TimeScale(), 0.5f);
    EXPECT_GT(world.GetClock().Time(), time);
    EXPECT_GT(frames, framesBefore);
}

TEST_F(HouseAds, TheRewardIsForWatchingToTheEnd) {
    Show(FullScreenFormat::Rewarded);
    // The ten seconds in the background do not count as watching. The four seconds after them are
    // enough to close the ad but not to earn the reward.
    world.SetBackground(true);
    Advance(world, 10);
    world.SetBackground(false);
    Advance(world, 4);
    ASSERT_TRUE(TapControl(world, "ad_close"));
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("opened*", "closed*"));

    Show(FullScreenFormat::Rewarded);
    Advance(world, 9);
    ASSERT_TRUE(TapControl(world, "ad_close"));
    // After nine seconds in view the reward is earned, and it is announced before the closing.
    EXPECT_THAT(heard, ElementsAre("opened*", "reward*", "closed*"));
}

TEST_F(HouseAds, ABannerRefreshesWithinItsBoundsAndOnlyWhileItIsSeen) {
    // The refresh time is held between 5 and 150 seconds: 0 becomes 5, and 999 becomes 150.
    for (const auto& [asked, seconds] : {std::pair{0, 5.0f}, {999, 150.0f}}) {
        auto banner = provider.CreateBanner({.size = kMediumRectangle, .refresh = BannerRefresh{asked}},
                                            {.loaded = Note("loaded"), .impression = Note("seen")});
        banner->Load({});
        banner->SetVisible(false);
        // Hidden time does not count. If it did, a banner with a refresh of 5 seconds would have
        // moved on several times before it was first seen.
        Advance(world, 20, 0.1f);
        EXPECT_FALSE(ShowsText(world, "shop"));
        banner->SetVisible(true);
        // The checks half a second before and half a second after the refresh is due show that the
        // campaign changes at the expected time.
        Advance(world, seconds - 0.5f, 0.1f);
        EXPECT_TRUE(ShowsText(world, "First shop"));
        Advance(world, 1, 0.1f);
        EXPECT_TRUE(ShowsText(world, "Second shop"));
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("loaded*", "seen*", "loaded*", "seen*"));
    }
    // Each banner ended with its pass of the loop, and its picture went with it.
    EXPECT_FALSE(ShowsText(world, "shop"));

    // Without a refresh setting the banner loads once and stays, even over 200 seconds. Its
    // listener is called on the main thread, so its name has no star.
    const auto plain = provider.CreateBanner({.size = kStandardBanner}, {.loaded = Note("loaded")});
    plain->Load({});
    Advance(world, 200, 0.1f);
    EXPECT_THAT(heard, ElementsAre("loaded"));
}

TEST_F(HouseAds, ANativeAdIsOnTheScreenFromItsRenderingToItsEnd) {
    std::shared_ptr<NativeOverlay> overlay;
    provider.LoadNative("unit", {}, {}, [&](auto loaded, const AdOutcome&) { overlay = std::move(loaded); });
    // The answer arrives during this step, and overlay is null before it.
    Advance(world);
    overlay->Listen(Note("seen"), {});
    overlay->Render({"small"}, {AdPosition::Top});
    // Rendering again changes style and place but is not a second impression.
    overlay->Render({"medium"}, {PixelPosition{10, 10}});
    Advance(world);
    EXPECT_THAT(heard, ElementsAre("seen*"));
    EXPECT_TRUE(ShowsText(world, "First shop"));
    // Giving up the overlay removes the ad at once, without a further step.
    overlay.reset();
    EXPECT_FALSE(ShowsText(world, "First shop"));
}

TEST_F(HouseAds, WithoutCampaignsEveryLoadFails) {
    HouseAdProvider empty(world, {});
    // A failed load gives an error and no overlay.
    empty.LoadNative("unit", {}, {}, [](auto overlay, const AdOutcome& error) { EXPECT_TRUE(error && !overlay); });
    empty.Preloader(FullScreenFormat::Rewarded).Start("unit", {}, {.onAdFailedToPreload = Note("preload")});
    const auto banner = empty.CreateBanner({}, {.failedToLoad = Note("banner")});
    banner->Load({});
    Advance(world, 1);
    EXPECT_THAT(heard, ElementsAre("preload*", "banner"));
}

TEST_F(HouseAds, ConsentIsAskedOnceRememberedAndCanBeChanged) {
    ConsentPlatform& consent = provider.Consent();
    consent.Update({}, {});
    EXPECT_EQ(consent.Status(), ConsentStatus::Required);
    consent.ShowFormIfRequired(Note("first"));
    // Asked while the form is already open, so one tap answers both callers, in the order they
    // asked.
    consent.ShowFormIfRequired(Note("second"));
    ASSERT_TRUE(TapControl(world, "consent_decline"));
    EXPECT_THAT(heard, ElementsAre("first", "second"));
    // One digit for each purpose: declining gives ten zeros, and accepting gives ten ones.
    EXPECT_EQ(Prefs().GetString("IABTCF_PurposeConsents"), "0000000000");
    // A new provider reads the saved answer. Declining is an answer too, so ads may be requested.
    EXPECT_TRUE(HouseAdProvider(world, {}).Consent().CanRequestAds()) << "the next launch";

    consent.ShowFormIfRequired({});
    // The question has been answered, so no form appears. ShowPrivacyOptions opens it regardless
    // of that.
    EXPECT_FALSE(FindControl(world, "consent_accept"));
    consent.ShowPrivacyOptions({});
    ASSERT_TRUE(TapControl(world, "consent_accept"));
    EXPECT_EQ(Prefs().GetString("IABTCF_PurposeConsents"), "1111111111");
    consent.Reset();
    EXPECT_EQ(consent.Status(), ConsentStatus::Unknown);
}

TEST_F(HouseAds, TheInspectorOpensOnlyAfterTheStart) {
    // Before Initialize, the inspector reports an error and does not open.
    provider.OpenInspector([&](const AdOutcome& error) { heard.push_back(error ? "refused" : "closed"); });
    Advance(world);
    provider.Initialize({});
    provider.OpenInspector(Note("closed"));
    // The two campaigns are those given to the fixture's provider.
    EXPECT_TRUE(ShowsText(world, "Campaigns: 2"));
    TapKey(world, Key::Escape);
    EXPECT_THAT(heard, ElementsAre("refused", "closed"));
}

}  // namespace
}  // namespace courier
