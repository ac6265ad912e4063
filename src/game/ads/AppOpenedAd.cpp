/*
 * Preloads and shows app-open ads through FullScreenAdFormat, both on request and on a return to
 * the foreground. LoadAppOpenAd stores callbacks that ShowAppOpenAd joins with those of the single
 * show. The foreground listener lasts from OnEnable to OnDisable.
 */
#include "game/ads/AppOpenedAd.h"

#include "game/ads/AdRelay.h"
#include "game/ads/RemoteAdValues.h"

namespace courier::Quorvantel::AdMob {

AppOpenedAd::AppOpenedAd()
    : FullScreenAdFormat({.format = FullScreenFormat::AppOpen,
                          .testUnit = TEST_AD_ID,
                          .bufferSizeKey = "AppOpenAdBufferSize",
                          .title = "App Open",
                          .name = "App open",
                          .failedToShow = "failed to open full screen content with error :",
                          .paid = "Ad paid:"}) {}

void AppOpenedAd::LoadAppOpenAd(AdCallback onRequested, AdCallback onSuccess, AdCallback onFail, AdCallback onAdOpen,
                                AdCallback onAdClose, AdCallback onViewSuccess, AdCallback onViewFail) {
    StartPreloading(std::move(onRequested), std::move(onSuccess), std::move(onFail));
    // A later load replaces these four, even with empty callbacks.
    _onAdOpen = std::move(onAdOpen);
    _onAdClose = std::move(onAdClose);
    _onViewSuccess = std::move(onViewSuccess);
    _onViewFail = std::move(onViewFail);
}

void AppOpenedAd::ShowAppOpenAd(AdCallback onShow, AdCallback onAdNotAvailable, AdCallback onViewFail,
                                AdCallback onAdOpen, AdCallback onAdClose) {
    // The stored callbacks are copied, not moved, so they are still there for the next ad.
    Show({.onAdOpen = Then(_onAdOpen, std::move(onAdOpen)),
          .onAdClose = Then(_onAdClose, std::move(onAdClose)),
          .onViewSuccess = _onViewSuccess,
          .onViewFail = Then(_onViewFail, std::move(onViewFail)),
          .onShow = std::move(onShow)},
         onAdNotAvailable);
}

void AppOpenedAd::OnEnable() {
    // The listener may run on the provider's thread, so it uses this only inside the delivered
    // action, which the relay skips once the component is gone.
    Ads().AddAppStateListener(*this, [this, relay = AdRelay(*this)](AppState state) {
        relay.Deliver([this, state] { OnAppStateChanged(state); });
    });
}

void AppOpenedAd::OnDisable() {
    Ads().RemoveAppStateListener(*this);
}

void AppOpenedAd::OnAppStateChanged(AppState state) {
    // The empty arguments add nothing, but the callbacks stored at load time still apply.
    if (state == AppState::Foreground && RemoteAdValues::IsLoaded()) ShowAppOpenAd({}, {}, {}, {}, {});
}

}  // namespace courier::Quorvantel::AdMob
