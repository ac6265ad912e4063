#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "platform/ads/AdTypes.h"

namespace courier {

/// Decides when an interstitial or an app-open ad may be asked for, and does the advertising side of start-up.
class AllAdsController : public Component {
public:
    static inline Ref<AllAdsController> instance;

    Ref<Node> noInternetPanel;
    bool notInternetCalled = false;
    bool timerOnStart = false;  ///< Starts the cool-down as soon as the remote values have arrived.

    /// The gate: closed during the cool-down that follows an ad.
    static bool& InterstitialTimerAdShouldShow();

    /// Runs the callback exactly once: when the ad has closed or failed, or at once if none is shown.
    void ShowInterstitial(AdCallback callback = {});
    /// Starts the cool-down afresh.
    void InterstitialTimerAdStart();
    /// What the splash screen waits for: the remote values, and the ads that they allow at launch.
    Routine WaitForAdLoading();

    // Remote values, read anew each time.
    bool level_one_ad() const;
    int64_t rateus_panel_start_level() const;
    bool SplashAppOpen() const;
    bool SplashInterstitial() const;
    bool AppOpenAd() const;
    bool InterstitialTimeControl() const;
    int64_t InterstitialTime() const;
    /// Whether that remote list of launch numbers names this launch.
    bool SessionsExclude(const std::string& excludeName) const;

    void DeviceEvents();

    /// From now on the panel shows whenever the connection is lost.
    void NoInternetCheck();
    void CheckForConnection();
    void OpenInternet(bool enable);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnBackground(bool inBackground) override;

    void ShowAppOpen();
    Routine StartTimerWhenDataLoaded();
    Routine GameplayAdTimerCheckRoutine();
    Routine WaitForRemoteValues();
    Routine TimeOutCheck();
    Routine StartEvent();
    Routine FollowConnectionWithPanel();

    RoutineHandle InterstialAdRoutine;
    bool timeFinished = false;  ///< The splash has waited long enough.
};

}  // namespace courier
