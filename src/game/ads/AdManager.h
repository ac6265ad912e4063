#pragma once

#include "engine/core/Component.h"
#include "platform/ads/AdTypes.h"

namespace courier {
class AdProvider;
}

namespace courier::Quorvantel::AdMob {

class AppOpenedAd;
class BannerAd;
class InterstitiallAd;
class NativeAd;
class RectangleBannerAd;
class RewardeddAd;

/// The game's one door to the ad formats, whose components sit on or below its node. A call for a format that is
/// missing does nothing. Callbacks run on the main thread, in a later frame.
class AdManager : public Component {
public:
    static inline Ref<AdManager> Main;

    /// A rewarded ad was asked for and cannot be shown.
    Event<> _onAdNotAvailable;
    /// A full-screen ad is up, or was until a moment ago.
    bool AdActive = false;

    bool CanShowAd() const { return _initialized; }
    bool CanShowAppOpenAd() const { return !AdActive; }

    // Banners.

    void DisplayBannerAd(AdCallback onAdRequested = {}, AdCallback onLoadSuccess = {}, AdCallback onLoadFail = {},
                         AdCallback onViewSuccess = {});
    void DisplayRectangleBannerAd(AdCallback onAdRequested = {}, AdCallback onLoadSuccess = {},
                                  AdCallback onLoadFail = {}, AdCallback onViewSuccess = {});
    void CollapsibleBannerAd(AdCallback onAdRequested, AdCallback onLoadSuccess, AdCallback onLoadFail,
                             AdCallback onViewSuccess);
    void CollapsibleRectangleBannerAd(AdCallback onAdRequested, AdCallback onLoadSuccess, AdCallback onLoadFail,
                                      AdCallback onViewSuccess);
    void ToggleBannerAd(bool show);
    void ToggleRectangleBannerAd(bool show);
    void SetBannerAdPosition(AdPosition adPosition);
    void SetRectangleBannerAdPosition(AdPosition adPosition);
    void DestroyBannerAd();
    void DestroyRectAngleBannerAd();
    bool IsBannerAvailable() const;
    bool IsRectangleBannerAvailable() const;

    // Full-screen ads.

    void LoadInterstitialAd(AdCallback onAdRequested = {}, AdCallback onLoadSuccess = {}, AdCallback onLoadFail = {});
    /// False if there was no ad to show; then no callback runs.
    bool DisplayInterstitialAd(AdCallback onAdOpen = {}, AdCallback onAdClose = {}, AdCallback onViewSuccess = {},
                               AdCallback onViewFail = {});
    void StopInterstitialLoading();
    bool IsInterstitialAvailable() const;

    void LoadRewardedAd(AdCallback onAdRequested = {}, AdCallback onLoadSuccess = {}, AdCallback onLoadFail = {});
    void DisplayRewardedAd(AdCallback onAdOpen = {}, AdCallback onAdClose = {}, AdCallback onViewSuccess = {},
                           AdCallback onViewFail = {}, AdCallback onRewardGranted = {});
    void StopRewardedLoading();
    bool IsRewardedAvailable() const;

    /// The last four callbacks apply to every later app-open ad.
    void LoadAppOpenAd(AdCallback onAdRequested = {}, AdCallback onLoadSuccess = {}, AdCallback onLoadFail = {},
                       AdCallback onAdOpen = {}, AdCallback onAdClose = {}, AdCallback onViewSuccess = {},
                       AdCallback onViewFail = {});
    /// Refused without any callback while another ad is up or the provider has not started.
    void ShowAppopenAd(AdCallback onShow = {}, AdCallback onAdNotAvailable = {}, AdCallback onViewFail = {},
                       AdCallback onAdOpen = {}, AdCallback onAdClose = {});
    bool IsAppOpenAvailable() const;

    // Native overlays.

    void LoadNativeAd(int adIndex, int optionsIndex, AdCallback onLoadSuccess, AdCallback onLoadFail);
    void ShowNativeAd(int adIndex, int templateIndex, AdCallback onViewSuccess);
    void ToggleNativeAd(int adIndex, bool show);
    bool IsNativeAvailable(int adIndex) const;

    // For the format components and the provider's start.

    /// Queues the event for the main thread. Callbacks on the provider's threads use an AdRelay for the same.
    void BroadcastAdResult(AdCallback adEvent) const;
    AdRequest GenerateAdRequest(bool collapsible, AdCallback adRequestEvent) const;
    /// After the delay in scaled time, runs the first callback if the provider has started and else the second.
    RoutineHandle ReloadAd(float reloadDelay, AdCallback reloadMethod, AdCallback noConnectionCallback);
    void StopReloading(RoutineHandle reloadRoutine) { reloadRoutine.Stop(); }
    void ResetAdActive();
    /// Touches only the provider, so it may run on the provider's thread.
    static void TCStringsForGDPRConsent(AdProvider& provider);
    void ShowAdInspector();

private:
    /// After the remote values and the connection detector, before everything that asks for ads.
    int CreationRank() const override { return -10; }
    void OnCreate() override;

    Routine ClearAdActiveSoon();
    Routine ReloadAfter(float delay, AdCallback reloadMethod, AdCallback noConnectionCallback);

    Ref<BannerAd> _bannerAd;
    Ref<RectangleBannerAd> _rectangleBannerAd;
    Ref<NativeAd> _nativeAd;
    Ref<InterstitiallAd> _interstitiallAd;
    Ref<RewardeddAd> _rewardeddAd;
    Ref<AppOpenedAd> _appOpenedAd;
    bool _initialized = false;
};

}  // namespace courier::Quorvantel::AdMob
