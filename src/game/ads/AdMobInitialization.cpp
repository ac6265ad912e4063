/*
 * Raises the listed actions one after another once the ads controller reports that it is
 * initialized.
 */
#include "game/ads/AdMobInitialization.h"

#include "game/ads/GoogleMobileAdsController.h"

namespace courier::Quorvantel::AdMob {

void AdMobInitialization::OnCreate() {
    GoogleMobileAdsController::OnGoogleMobileAdsInitialized().Add(*this,
                                                                  [this] { StartRoutine(OnInitializedRoutine()); });
}

Routine AdMobInitialization::OnInitializedRoutine() {
    for (const OnInitializedEvent& entry : _onInitializedEvents) {
        // Delays add up: with 1 and 2, the second action comes 3 seconds after the start.
        co_await Seconds(entry.Delay);
        entry.Action.Raise();
    }
}

}  // namespace courier::Quorvantel::AdMob
