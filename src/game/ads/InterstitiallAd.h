/*
 * Fits the shared full-screen ad code to interstitials: the constructor supplies the format, test
 * unit, buffer size key and log wording, and the methods pass the caller's callbacks on to the
 * base class. Preload before showing, or there is no ad to take.
 */
#pragma once

#include "game/ads/FullScreenAdFormat.h"

namespace courier::Quorvantel::AdMob {

/// The full-screen ad between two deliveries.
class InterstitiallAd : public FullScreenAdFormat {
public:
    static constexpr const char* TEST_AD_ID = "ca-app-pub-3940256099942544/1033173712";

    InterstitiallAd()
        : FullScreenAdFormat({.format = FullScreenFormat::Interstitial,
                              .testUnit = TEST_AD_ID,
                              .bufferSizeKey = "InterstitialAdBufferSize",
                              .title = "Interstitial",
                              .name = "Interstitial",
                              .failedToShow = "Failed to Show.",
                              .paid = "Admob - Ad paid:"}) {}

    void PreLoadInterstitialAd(AdCallback onRequested, AdCallback onSuccess, AdCallback onFail) {
        LogLoading();
        StartPreloading(std::move(onRequested), std::move(onSuccess), std::move(onFail));
    }

    /// False if there was no ad to show; then no callback runs.
    bool ShowInterstitialAd(AdCallback onAdOpen, AdCallback onAdClose, AdCallback onViewSuccess,
                            AdCallback onViewFail) {
        // Fills the first four callbacks by position, so their order must match ShowCallbacks; a
        // swap would still compile. onRewardGranted and onShow stay empty.
        return Show({std::move(onAdOpen), std::move(onAdClose), std::move(onViewSuccess), std::move(onViewFail)});
    }

    void DestroyInterstitialAd() { StopPreloading(); }
};

}  // namespace courier::Quorvantel::AdMob
