#pragma once

#include "game/ads/BottomBanner.h"

namespace courier {

/// A bottom banner for diagnosis: it logs everything that happens to it, and survives scene loads.
class AdMobBannerTest : public BottomBanner {
public:
    static inline Ref<AdMobBannerTest> instance;

    std::string bannerAdUnit = "YOUR_LIVE_BANNER_ID";

    void RequestBanner(bool forceRecreate);
    void HideBanner();
    void ShowBanner();
    void DestroyBanner();

private:
    static constexpr float RETRY_BASE = 30;  ///< Real seconds.
    static constexpr float RETRY_CAP = 300;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnProviderStarted(const AdStartStatus& status) override;

    BannerListener Listen();
    void OnLoaded();
    void OnLoadFailed(const AdError& error);
    Routine RetryLoop();

    bool isInitialized = false;
    bool bannerLoaded = false;
    bool requestInFlight = false;
    int failCount = 0;
    RoutineHandle retryRoutine;
};

}  // namespace courier
