/*
 * Requests one bottom banner once the provider has started, logs each answer, and keeps retrying
 * after a failure. RequestBanner replaces the view and starts the load; OnLoaded or OnLoadFailed
 * then clears requestInFlight, and the first failure starts RetryLoop. That loop and the two
 * handlers share failCount, which sets the next delay.
 */
#include "game/ads/AdMobBannerTest.h"

#include "engine/core/Log.h"

namespace courier {
namespace {

constexpr int kWidestDp = 320;
constexpr int kMostDoublings = 4;
constexpr float kAnswerWait = 2;  // Real seconds that a retry is given to load.

}  // namespace

void AdMobBannerTest::OnCreate() {
    if (ClaimInstance(instance, this)) GetNode().KeepAcrossScenes();
}

void AdMobBannerTest::OnFirstFrame() {
    Log::Info("[ADMOB TEST] Initializing MobileAds...");
    BottomBanner::OnFirstFrame();
}

void AdMobBannerTest::OnProviderStarted(const AdStartStatus& status) {
    isInitialized = true;
    Log::Info("[ADMOB TEST] Initialization COMPLETE ✅");
    // A status without a value gives an empty list, so no adapter is logged and the banner is
    // still requested.
    for (const AdapterStatus& adapter : status.value_or(std::vector<AdapterStatus>())) {
        Log::Info("[ADMOB TEST] Adapter: {} | State: {} | Latency: {}", adapter.name, adapter.StateName(),
                  adapter.latencyMs);
    }
    RequestBanner(false);
}

void AdMobBannerTest::RequestBanner(bool forceRecreate) {
    Log::Info("[ADMOB TEST] RequestBanner(force={})", BoolText(forceRecreate));
    if (!isInitialized) return Log::Warning("[ADMOB TEST] Not initialized yet.");
    if (bannerAdUnit.empty()) return Log::Error("[ADMOB TEST] Banner Ad Unit is EMPTY!");
    if (requestInFlight && !forceRecreate) return Log::Info("[ADMOB TEST] Request already in-flight.");

    DestroyView();
    bannerLoaded = false;
    // Set before Load, so that an answer arriving at once would not be overwritten.
    requestInFlight = true;
    // A 411 dp screen gives a 320 dp banner, and a 300 dp screen gives 300.
    const int widthDp = std::min(ScreenWidthDp(), kWidestDp);
    Log::Info("[ADMOB TEST] Creating Adaptive Banner widthDp={}", widthDp);
    CreateView(bannerAdUnit, widthDp, Listen());
    View()->Load({});
    Log::Info("[ADMOB TEST] LoadAd() CALLED");
}

BannerListener AdMobBannerTest::Listen() {
    BannerListener listener;
    listener.loaded = WhileCurrent([this] { OnLoaded(); });
    // A missing error becomes a default AdError, so the failure is still counted and retried.
    listener.failedToLoad = WhileCurrent([this](const AdOutcome& error) { OnLoadFailed(error.value_or(AdError{})); });
    listener.impression = WhileCurrent([] { Log::Info("[ADMOB TEST] Impression 🔥"); });
    listener.clicked = WhileCurrent([] { Log::Info("[ADMOB TEST] Click 👆"); });
    listener.paid = WhileCurrent(
        [](const AdValue& value) { Log::Info("[ADMOB TEST] Revenue 💰 {} {}", value.micros, value.currencyCode); });
    return listener;
}

void AdMobBannerTest::OnLoaded() {
    bannerLoaded = true;
    requestInFlight = false;
    failCount = 0;
    retryRoutine.Stop();
    Log::Info("[ADMOB TEST] Banner LOADED ✅ /*-> SHOW*/");
}

void AdMobBannerTest::OnLoadFailed(const AdError& error) {
    requestInFlight = false;
    bannerLoaded = false;
    ++failCount;
    Log::Error("[ADMOB TEST] LOAD FAILED ❌ Code={} | Msg={}", error.code, error.message);
    if (!error.responseInfo.empty()) Log::Error("[ADMOB TEST] ResponseInfo: {}", error.responseInfo);
    // A loop that is already running is left alone. It reads the raised failCount on its next
    // turn.
    if (!retryRoutine) retryRoutine = StartRoutine(RetryLoop());
}

Routine AdMobBannerTest::RetryLoop() {
    while (true) {
        // failCount is at least 1 here, so the delays run 30, 60, 120, 240 and then 300 seconds.
        // The fifth would be 480 but for RETRY_CAP, and kMostDoublings keeps the exponent from
        // growing further.
        const float delay = std::min(std::ldexp(RETRY_BASE, std::min(failCount - 1, kMostDoublings)), RETRY_CAP);
        Log::Info("[ADMOB TEST] Retrying in {:.0f}s (failCount={})", delay, failCount);
        co_await RealSeconds(delay);
        if (!isInitialized || bannerLoaded) co_return;
        // Forced, because an unanswered earlier request would otherwise turn this one away.
        RequestBanner(true);
        // Leaves time for a failure to raise failCount before the next delay is worked out.
        co_await RealSeconds(kAnswerWait);
    }
}

void AdMobBannerTest::HideBanner() {
    if (View()) View()->SetVisible(false);
    Log::Info("[ADMOB TEST] Banner Hidden");
}

void AdMobBannerTest::ShowBanner() {
    if (!View() || !bannerLoaded) return;
    View()->SetVisible(true);
    Log::Info("[ADMOB TEST] ShowBanner() called");
}

void AdMobBannerTest::DestroyBanner() {
    // Stopped first, since a pending turn would find bannerLoaded false and build a new view.
    retryRoutine.Stop();
    bannerLoaded = false;
    requestInFlight = false;
    DestroyView();
    Log::Info("[ADMOB TEST] Banner Destroyed");
}

}  // namespace courier
