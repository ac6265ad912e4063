#pragma once

#include "game/ads/FullScreenAdFormat.h"

namespace courier {
enum class AppState;
}

namespace courier::Quorvantel::AdMob {

/// The full-screen ad at launch. While enabled it also shows one by itself on every return to the foreground,
/// whatever the placement policy says.
class AppOpenedAd : public FullScreenAdFormat {
public:
    static constexpr const char* TEST_AD_ID = "ca-app-pub-3940256099942544/9257395921";

    AppOpenedAd();

    /// The last four callbacks apply to every later ad, ahead of those given to its show.
    void LoadAppOpenAd(AdCallback onRequested, AdCallback onSuccess, AdCallback onFail, AdCallback onAdOpen,
                       AdCallback onAdClose, AdCallback onViewSuccess, AdCallback onViewFail);
    void ShowAppOpenAd(AdCallback onShow, AdCallback onAdNotAvailable, AdCallback onViewFail, AdCallback onAdOpen,
                       AdCallback onAdClose);
    void DestroyAppOpenAd() { StopPreloading(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAppStateChanged(AppState state);

    AdCallback _onAdOpen, _onAdClose, _onViewSuccess, _onViewFail;
};

}  // namespace courier::Quorvantel::AdMob
