#pragma once

#include "game/ads/BottomBanner.h"

namespace courier {

/// A banner across the bottom of the screen that retries a failed load after ever longer delays.
class AdmobBannerController : public BottomBanner {
public:
    std::string bannerAdUnitId;

    void RequestOrShowBanner(bool forceRecreate);

private:
    void OnProviderStarted(const AdStartStatus&) override { RequestOrShowBanner(true); }
    void OnLoaded();
    void OnLoadFailed(const AdError& error);
    Routine RetryAfter(float seconds);

    RoutineHandle _retryCo;
    bool _isLoading = false;
    bool _isShowing = false;
    int _failCount = 0;
};

}  // namespace courier
