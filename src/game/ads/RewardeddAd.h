/*
 * Sets up the shared full-screen ad flow for the rewarded format and gives its steps public names.
 * Loading, showing and stopping all happen in the base class, and no state is added here.
 */
#pragma once

#include "game/ads/FullScreenAdFormat.h"

namespace courier::Quorvantel::AdMob {

/// The full-screen ad that the player chooses to watch for money.
class RewardeddAd : public FullScreenAdFormat {
public:
    static constexpr const char* TEST_AD_ID = "ca-app-pub-3940256099942544/5224354917";

    RewardeddAd()
        : FullScreenAdFormat({.format = FullScreenFormat::Rewarded,
                              .testUnit = TEST_AD_ID,
                              .bufferSizeKey = "RewardedAdBufferSize",
                              .title = "Rewarded",
                              .name = "Rewarded",
                              .failedToShow = "Failed to Show.",
                              .paid = "Admob - Ad paid:"}) {}

    void PreLoadRewardedAd(AdCallback onRequested, AdCallback onSuccess, AdCallback onFail) {
        LogLoading();
        StartPreloading(std::move(onRequested), std::move(onSuccess), std::move(onFail));
    }

    void ShowRewardedAd(AdCallback onAdOpen, AdCallback onAdClose, AdCallback onViewSuccess, AdCallback onViewFail,
                        AdCallback onRewardGranted) {
        // The callbacks are matched by position and share one type, so the compiler would not
        // notice a swap. Keep the order: open, close, view success, view failure, reward.
        Show({std::move(onAdOpen), std::move(onAdClose), std::move(onViewSuccess), std::move(onViewFail),
              std::move(onRewardGranted)});
    }

    void DestroyRewardedAd() { StopPreloading(); }
};

}  // namespace courier::Quorvantel::AdMob
