/*
 * Drives the ad formats through the ad manager and plays the provider's answers back to them. A
 * test makes a request, picks the recorded listener out of the scripted provider, and raises its
 * events through Answer so that they arrive in the next frame. The first group covers full-screen
 * ads and the layer as a whole, the second banners, and the third native ads with their cycle,
 * retries and templates. Many tests report the provider as started first, because several formats
 * refuse to work before that.
 */
#include "AdRig.h"
#include "platform/Application.h"

namespace courier {
namespace {

using FullScreenAds = AdRig;

TEST_F(FullScreenAds, PreloadWithTheRemoteBufferSizeAndTheLatestCallbacks) {
    // The remote values must be in before the first load, whose settings take the buffer size from
    // them.
    LoadRemote(R"({"InterstitialAdBufferSize": 4, "RewardedAdBufferSize": 2})");
    ads->LoadInterstitialAd({}, Note("old success"), Note("old failure"));
    // Replaces the callbacks of the load before. The answers below come through the first start's
    // listener and still reach these new ones.
    ads->LoadInterstitialAd(Note("requested"), Note("success"), Note("failure"));
    EXPECT_EQ(provider->interstitial.settings.unit, "between");
    EXPECT_EQ(provider->interstitial.settings.bufferSize, 4u);

    Answer(provider->interstitial.starts[0].onAdPreloaded, "between");
    Answer(provider->interstitial.starts[0].onAdFailedToPreload, "between", error);
    EXPECT_THAT(heard, ElementsAre("requested", "success", "failure"));
    EXPECT_TRUE(
        log.Has("Admob - Interstitial Preload ad configuration between failed to preload with error : no fill."));

    // A development build asks for the test unit in place of "reward", but keeps the remote buffer
    // size.
    world.Use<Application>().isDevelopmentBuild = true;
    ads->LoadRewardedAd();
    EXPECT_EQ(provider->rewarded.settings.unit, RewardeddAd::TEST_AD_ID);
    EXPECT_EQ(provider->rewarded.settings.bufferSize, 2u);
}

TEST_F(FullScreenAds, AnAdKeepsAppOpenAdsAwayUntilHalfAScaledSecondAfterItsClose) {
    ReportProviderStarted();
    provider->interstitial.ready = provider->appOpen.ready = 1;
    ASSERT_TRUE(ads->DisplayInterstitialAd(Note("open"), Note("close"), Note("seen"), Note("failed")));
    const FullScreenListener show = provider->interstitial.shows.at(0);
    // With scaled time stopped, the two seconds after the close do not count towards the half
    // second, so the app open ad is still refused.
    world.GetClock().SetTimeScale(0);
    for (const AdCallback& event : {show.opened, show.impression, show.closed}) Answer(event);
    Advance(world, 2);
    // Neither callback is heard, as the final list shows. A refused request ends silently.
    ads->ShowAppopenAd(Note("refused"), Note("refused"));
    EXPECT_THAT(provider->appOpen.shows, IsEmpty());

    world.GetClock().SetTimeScale(1);
    EXPECT_NEAR(SecondsUntil([&] { return ads->CanShowAppOpenAd(); }), 0.5, 0.15);
    ads->ShowAppopenAd(Note("app open"));
    Advance(world);
    EXPECT_THAT(heard, ElementsAre("open", "seen", "close", "app open"));
}

TEST_F(FullScreenAds, ARewardedAdPaysOrTellsThePlayerWhyNot) {
    ads->_onAdNotAvailable.Add(Note("not available"));
    const auto ask = [&] { ads->DisplayRewardedAd({}, Note("close"), {}, Note("failed"), Note("reward")); };
    // Two ads in the buffer serve the two shows below, and the third request finds none. The
    // refusal before the provider's start takes nothing from it.
    provider->rewarded.ready = 2;
    ask();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("not available")) << "the provider has not started";

    ReportProviderStarted();
    ask();
    Answer(provider->rewarded.shows.at(0).rewarded, AdReward{"coins", 10});
    Answer(provider->rewarded.shows.at(0).closed);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("reward", "close"));
    EXPECT_TRUE(log.Has("Reward coins Granted : 10"));

    // An ad that fails to show calls the caller's failure callback first and then the shared event
    // that tells the player.
    ask();
    Answer(provider->rewarded.shows.at(1).failedToShow, error);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("failed", "not available"));

    ask();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("not available")) << "the buffer is empty";

    provider->rewarded.ready = 1;
    // The provider now claims to have an ad but hands over none, so readiness alone is not enough
    // and the result must be checked too.
    provider->rewarded.handsOut = false;
    ask();
    EXPECT_TRUE(log.Has("Admob - Rewarded Ad Null"));
}

TEST_F(FullScreenAds, AppOpenAdsJoinTheStoredCallbacksAndShowThemselvesOnReturn) {
    ReportProviderStarted();
    ads->LoadAppOpenAd({}, {}, {}, Note("stored open"), Note("stored close"), Note("stored seen"), {});
    provider->appOpen.ready = 2;
    // The show finds an ad ready but gets none. The layer must not stay marked as active, or it
    // would look as if an ad were still covering the game.
    provider->appOpen.handsOut = false;
    ads->ShowAppopenAd({}, Note("none"));
    EXPECT_FALSE(ads->AdActive);

    provider->appOpen.handsOut = true;
    // The load's callbacks and the show's own both run, the stored one first for each event.
    ads->ShowAppopenAd({}, {}, {}, Note("open"), Note("close"));
    const FullScreenListener show = provider->appOpen.shows.at(0);
    for (const AdCallback& event : {show.opened, show.impression, show.closed}) Answer(event);
    EXPECT_THAT(heard, ElementsAre("none", "stored open", "open", "stored seen", "stored close", "close"));

    // The first return to the foreground comes before the remote values and shows nothing. Once
    // they are loaded, going to the background still shows nothing, and the next return shows the
    // second ad.
    Answer(provider->appStateListener, AppState::Foreground);
    LoadRemote("{}");
    Answer(provider->appStateListener, AppState::Background);
    EXPECT_EQ(provider->appOpen.shows.size(), 1u);
    Answer(provider->appStateListener, AppState::Foreground);
    EXPECT_EQ(provider->appOpen.shows.size(), 2u);
}

TEST_F(FullScreenAds, AnswersMayRaceWithFramesAndOutliveTheLayer) {
    provider->interstitial.ready = 1;
    // The load below uses unit 0 and option 0, so one of each must exist.
    Format<NativeAd>()._nativeAdUnits.resize(1);
    Format<NativeAd>()._nativeAdOptions.resize(1);
    ads->LoadInterstitialAd({}, Note("preloaded"));
    ads->DisplayInterstitialAd({}, Note("close"));
    ads->DisplayBannerAd({}, Note("banner"));
    ads->LoadNativeAd(0, 0, Note("native"), {});

    // Declared before the thread that counts in it, so the thread is stopped and joined before the
    // counter goes.
    std::atomic<int> rounds = 0;
    // The listeners are copied into the thread. It then never reads the provider's lists, which
    // the main thread may be adding to.
    std::jthread answers([&rounds, preload = provider->interstitial.starts[0], show = provider->interstitial.shows[0],
                          banner = provider->banners[0].listener,
                          native = provider->nativeLoads[0].done](std::stop_token stop) {
        // The counter only shows progress and carries no other data between the threads, so
        // relaxed order is enough.
        for (; !stop.stop_requested(); rounds.fetch_add(1, std::memory_order_relaxed)) {
            preload.onAdPreloaded("between");
            show.closed();
            banner.loaded();
            native(std::make_shared<ScriptedAdProvider::Overlay>(), {});
        }
    });
    // Runs until answers have been seen to arrive, replacing the callbacks each time round while
    // the other thread goes on calling in.
    while (!ads->IsNativeAvailable(0) || !ads->IsBannerAvailable()) {
        ads->LoadInterstitialAd({}, Note("preloaded"));
        Advance(world);
    }
    // The thread is still answering here. What was heard up to now is cleared, and nothing may be
    // added afterwards.
    ads->GetNode().Destroy();
    heard.clear();
    // Waits for twenty more rounds of answers after the layer has gone. The extra frame that
    // follows delivers whatever was queued last.
    for (const int until = rounds + 20; rounds < until;) Advance(world);
    Advance(world);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(FullScreenAds, ASecondLayerGoesAndAnInactiveFormatIsMissing) {
    Ref<Node> second = world.CreateNode("Second");
    second->Add<AdManager>();
    // The reference has become empty because the second manager took its whole node away, leaving
    // the first in charge.
    EXPECT_FALSE(second);

    // The first manager has to go before another can take its place.
    ads->GetNode().Destroy();
    world.Build([&] {
        ads = world.CreateNode("Bare").Add<AdManager>();
        // The rewarded format exists but is switched off, so the manager treats it as absent even
        // though the provider has an ad. The player is not told "not available" in that case.
        ads->GetNode().CreateChild("Off").Add<RewardeddAd>().GetNode().SetActive(false);
    });
    provider->rewarded.ready = 1;
    ads->_onAdNotAvailable.Add(Note("not available"));
    ads->DisplayRewardedAd();
    EXPECT_FALSE(ads->IsRewardedAvailable());
    EXPECT_FALSE(ads->DisplayInterstitialAd());
    EXPECT_THAT(heard, IsEmpty());
}

using Banners = AdRig;

TEST_F(Banners, TakeTheirShapeFromTheTypeAndTheirRatesFromRemoteValues) {
    using Type = BannerAd::BannerType;
    LoadRemote(R"({"BannerAdBufferSize": 3, "AdmobRefreshRate": 45})");
    // Normal ignores this and stays in the centre, while the other two types take it.
    Format<BannerAd>()._adPosition = AdPosition::TopLeft;
    for (const auto& [type, size, position] : {std::tuple{Type::Normal, AdSize{320, 50}, AdPosition::Center},
                                               {Type::Adaptive, {kFullScreenWidth, 60}, AdPosition::TopLeft},
                                               {Type::Rectangle, {300, 250}, AdPosition::TopLeft}}) {
        Format<BannerAd>()._bannerType = type;
        ads->DisplayBannerAd();
        EXPECT_EQ(provider->banners.back().settings.size, size);
        EXPECT_EQ(provider->banners.back().settings.position, position);
    }
    const BannerRefresh refresh = provider->banners.back().settings.refresh.value();
    EXPECT_EQ(refresh.bufferSize, 3);
    // One source takes the remote rate of 45 seconds, while the other is given 0 under the same
    // remote values.
    EXPECT_EQ(refresh.secondsBySource.at("5450213213286189855"), 45);
    EXPECT_EQ(refresh.secondsBySource.at("7681903010231960328"), 0);
}

TEST_F(Banners, OnlyTheLatestViewCounts) {
    ads->CollapsibleRectangleBannerAd({}, {}, {}, {});
    EXPECT_THAT(provider->banners, IsEmpty()) << "the provider has not started";
    ReportProviderStarted();
    ads->DisplayRectangleBannerAd({}, Note("first loaded"));
    // Asking again destroys the first view and puts a new one in its place. Only this request
    // carries the collapsible extra.
    ads->CollapsibleRectangleBannerAd(Note("requested"), Note("loaded"), Note("failed"), {});
    auto &first = provider->banners.at(0), &second = provider->banners.at(1);
    EXPECT_TRUE(first.destroyed);
    EXPECT_THAT(first.loads.at(0).extras, IsEmpty());
    EXPECT_THAT(second.loads.at(0).extras, ElementsAre(testing::Pair("collapsible", "bottom")));

    Answer(second.listener.failedToLoad, error);
    // A late answer from the destroyed view must neither make the banner available nor reach its
    // old callback.
    Answer(first.listener.loaded);
    EXPECT_FALSE(ads->IsRectangleBannerAvailable());
    // A failure does not finish the view, so a later load of the same view still counts.
    Answer(second.listener.loaded);
    EXPECT_TRUE(ads->IsRectangleBannerAvailable());
    EXPECT_THAT(heard, ElementsAre("requested", "failed", "loaded"));
    EXPECT_TRUE(log.Has("Admob - Rectangle Banner ad Failed to Load. no fill"));

    ads->DestroyRectAngleBannerAd();
    EXPECT_FALSE(ads->IsRectangleBannerAvailable());
}

class NativeAds : public AdRig {
protected:
    NativeAds() {
        // Three units with "b" left out of the automatic cycle, and below them one option set and
        // one template, so that 0 is the only valid index for either.
        native._nativeAdUnits = {{"a"}, {"b", true}, {"c"}};
        native._nativeAdOptions.resize(1);
        native._nativeAdTemplates.resize(1);
        ReportProviderStarted();
    }

    // Gives back a weak pointer, so once this returns the ad lives only as long as the ad layer
    // holds it. An expired pointer therefore shows that the layer has let go.
    std::weak_ptr<ScriptedAdProvider::Overlay> Succeed() {
        const auto overlay = std::make_shared<ScriptedAdProvider::Overlay>();
        Answer(provider->nativeLoads.back().done, overlay, std::nullopt);
        return overlay;
    }

    /// Fails the latest load, and gives the whole seconds until the next.
    long FailAndWait() {
        // Counted before the failure is delivered, so that a retry made at once would be seen too.
        // Rounding absorbs the tenth-second steps.
        const size_t loads = provider->nativeLoads.size();
        Answer(provider->nativeLoads.back().done, nullptr, error);
        return std::lround(SecondsUntil([&] { return provider->nativeLoads.size() > loads; }));
    }

    // Bound before the constructor body fills in the units, and after the base class has built the
    // format.
    NativeAd& native = Format<NativeAd>();
};

TEST_F(NativeAds, TheCycleSkipsExcludedUnitsAndKeepsOneAd) {
    std::weak_ptr<NativeOverlay> previous;
    for (const char* unit : {"a", "c", "a"}) {
        native.LoadNativeAdAuto();
        EXPECT_EQ(provider->nativeLoads.back().unit, unit);
        // The old ad has gone as soon as the next load starts, before its answer. In the first
        // round the pointer is empty, which also counts as expired.
        EXPECT_TRUE(previous.expired());
        previous = Succeed();
    }
    EXPECT_TRUE(ads->IsNativeAvailable(0));
    EXPECT_FALSE(ads->IsNativeAvailable(2));

    // With every unit excluded there is nothing to load, and the ad in hand must then be kept.
    for (auto& unit : native._nativeAdUnits) unit.ExcludeFromAutoplay = true;
    native.LoadNativeAdAuto();
    EXPECT_EQ(provider->nativeLoads.size(), 3u);
    EXPECT_FALSE(previous.expired());
}

TEST_F(NativeAds, RetriesBackOffAndASuccessResetsThem) {
    native.LoadNativeAdAtIndex(1);
    // A load by index waits 2 seconds after its first failure and doubles up to 64, trying unit
    // "b" each time even though the cycle excludes it.
    for (long seconds : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(FailAndWait(), seconds);
    EXPECT_EQ(provider->nativeLoads.back().unit, "b");
    Succeed();

    // The cycle goes on from index 1 to "c". Its waits start at 16 seconds, and the 64 reached
    // before has been forgotten.
    native.LoadNativeAdAuto();
    for (long seconds : {16, 32, 64}) EXPECT_EQ(FailAndWait(), seconds);
    EXPECT_EQ(provider->nativeLoads.back().unit, "c");
    Succeed();
    // After the success the wait is back at 16, where it would have stayed at 64 without the
    // reset.
    native.LoadNativeAdAuto();
    EXPECT_EQ(FailAndWait(), 16);
}

TEST_F(NativeAds, AreRenderedByTheirTemplate) {
    // The first template gives a named position, its own size and a secondary text style. The
    // second gives a pixel position and the medium layout, with no size of its own.
    native._nativeAdTemplates = {{.Position = AdPosition::Bottom,
                                  .CustomSize = {320, 50},
                                  ._secondaryText = {.OverrideText = true, .FontSize = 9}},
                                 {.CustomPosition = {0, 40}, ._size = NativeAd::NativeAdTemplate::Size::Medium}};
    // For showing and toggling, a unit of -1 means the ad now in hand. There is none yet, so the
    // call only logs.
    ads->ShowNativeAd(-1, 0, {});
    EXPECT_TRUE(log.Has("Native Ad Not Ready"));
    native.LoadNativeAdAtIndex(0);
    const auto overlay = Succeed().lock();

    ads->ShowNativeAd(-1, 0, Note("seen"));
    EXPECT_EQ(std::get<AdPosition>(overlay->placement.position), AdPosition::Bottom);
    EXPECT_EQ(overlay->placement.size, (AdSize{320, 50}));
    // The template does not override the primary text, so no style is passed for it.
    EXPECT_FALSE(overlay->style.primary);
    EXPECT_EQ(overlay->style.secondary.value().fontSize, 9);
    Answer(overlay->impression);
    EXPECT_THAT(heard, ElementsAre("seen"));

    ads->ShowNativeAd(0, 1, {});
    EXPECT_EQ(std::get<PixelPosition>(overlay->placement.position), (PixelPosition{0, 40}));
    // Without a custom size the placement carries none, and the 320×50 of the earlier show must
    // not linger.
    EXPECT_FALSE(overlay->placement.size);
    EXPECT_EQ(overlay->style.templateId, "medium");
    ads->ToggleNativeAd(-1, false);
    EXPECT_FALSE(overlay->visible);
}

TEST_F(NativeAds, AnIndexOutOfRangeOnlyWarns) {
    native.LoadNativeAd(3, 0);
    native.LoadNativeAd(0, 1);
    // Both indices are wrong here, yet the call warns once. The seven calls thus give seven
    // warnings, and -1 is no valid unit for loading or for asking about availability.
    native.LoadNativeAd(-1, -1);
    native.ShowNativeAd(3, 0, {});
    native.ShowNativeAd(0, -1, {});
    native.ToggleNativeAd(3, true);
    EXPECT_FALSE(native.IsAdAvailable(-1));
    EXPECT_EQ(log.Count("out of range"), 7);
    EXPECT_THAT(provider->nativeLoads, IsEmpty());
}

}  // namespace
}  // namespace courier
