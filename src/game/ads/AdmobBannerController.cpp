/*
 * Shows a banner as soon as it has loaded and asks again after a failure. RequestOrShowBanner
 * starts a load, OnLoaded clears the failure count, and OnLoadFailed schedules RetryAfter, which
 * comes back to RequestOrShowBanner.
 */
#include "game/ads/AdmobBannerController.h"

#include "engine/core/Log.h"

namespace courier {
namespace {

constexpr int kHighestFailCount = 10;

float GetBackoffSeconds(int failCount) {
    constexpr std::array kDelays{15.0f, 30.0f, 60.0f, 120.0f, 300.0f};
    // failCount must be at least 1, or the index would wrap around. One failure gives 15 seconds,
    // and five or more give 300.
    return kDelays[std::min(size_t(failCount), kDelays.size()) - 1];
}

}  // namespace

void AdmobBannerController::RequestOrShowBanner(bool forceRecreate) {
    if (_isShowing && View() && !forceRecreate) {
        View()->SetVisible(true);
        return;
    }
    // Even a forced call is dropped here, so a view is not destroyed while its load is pending.
    if (_isLoading) return;
    if (forceRecreate) {
        DestroyView();
        _isShowing = false;
    }
    if (!View()) {
        BannerListener listener;
        listener.loaded = WhileCurrent([this] { OnLoaded(); });
        listener.failedToLoad =
            WhileCurrent([this](const AdOutcome& error) { OnLoadFailed(error.value_or(AdError{})); });
        CreateView(bannerAdUnitId, ScreenWidthDp(), std::move(listener));
    }
    _isLoading = true;
    View()->Load({});
    Log::Info("[BANNER] LoadAd() requested...");
}

void AdmobBannerController::OnLoaded() {
    _failCount = 0;
    _isLoading = false;
    _isShowing = true;
    _retryCo.Stop();
    View()->SetVisible(true);
    Log::Info("[BANNER] Loaded ? -> SHOW");
}

void AdmobBannerController::OnLoadFailed(const AdError& error) {
    _isLoading = false;
    Log::Error("[BANNER] Load FAILED ? | code={} | msg={}", error.code, error.message);
    _retryCo.Stop();
    _failCount = std::min(_failCount + 1, kHighestFailCount);
    const float delay = GetBackoffSeconds(_failCount);
    _retryCo = StartRoutine(RetryAfter(delay));
    Log::Info("[BANNER] Retrying in {:.0f}s (failCount={})", delay, _failCount);
}

Routine AdmobBannerController::RetryAfter(float seconds) {
    co_await RealSeconds(seconds);
    // Not forced, so the view that failed is kept and loaded again.
    RequestOrShowBanner(false);
}

}  // namespace courier
