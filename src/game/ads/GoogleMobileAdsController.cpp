/*
 * Gathers consent on the first frame and starts the ad provider through a state that the whole
 * World shares. A start can be asked for twice, at once when ads are already allowed and again
 * after the gathering, and Begin turns away the one that is not needed. StartProvider waits for
 * Firebase first if its manager exists. Finish records the outcome and, on success, has the event
 * raised on the main thread.
 */
#include "game/ads/GoogleMobileAdsController.h"

#include <atomic>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdRelay.h"
#include "game/ads/GoogleMobileAdsConsentController.h"
#include "game/services/FirebaseManager.h"

namespace courier {
namespace {

using Quorvantel::AdMob::AdManager;
using Quorvantel::Firebase::FirebaseManager;

/// Lives as long as the World, so a start goes on when its controller's scene has ended.
struct ProviderStart {
    /// False while a start is under way, true after it; no value before one, and after one that failed.
    std::atomic<std::optional<bool>> _isInitialized{std::nullopt};
    Event<> initialized;

    /// On the provider's thread.
    void Finish(AdProvider& provider, const AdStartStatus& adapters, bool hasAdLayer) {
        if (!adapters) {
            Log::Error("Ad provider initialisation failed.");
            // Without a value a later Begin may try again; leaving false here would block it for
            // good.
            _isInitialized = std::nullopt;
            return;
        }
        for (const AdapterStatus& adapter : *adapters) Log::Info("Adapter {} is {}", adapter.name, adapter.StateName());
        Log::Info("Ad provider initialisation complete.");
        _isInitialized = true;
        // Comes before the event is queued, so the event's listeners run after this call has
        // returned.
        if (hasAdLayer) AdManager::TCStringsForGDPRConsent(provider);
        provider.RunOnMainThread([this] { initialized.Raise(); });
    }

    void Begin(AdProvider& provider) {
        // False and true both turn the call away, so a request during or after a start does
        // nothing.
        if (_isInitialized.load().has_value()) return;
        _isInitialized = false;
        Log::Info("Ad provider initialising.");
        // Read here, on the caller's thread, because Finish runs on the provider's.
        const bool hasAdLayer = AdManager::Main;
        provider.Initialize(
            [this, &provider, hasAdLayer](const AdStartStatus& status) { Finish(provider, status, hasAdLayer); });
    }
};

}  // namespace

Event<>& GoogleMobileAdsController::OnGoogleMobileAdsInitialized() {
    return World::Current().Use<ProviderStart>().initialized;
}

void GoogleMobileAdsController::OnFirstFrame() {
    // Without a consent controller nothing is gathered, and this component does not start the
    // provider either.
    if (!_consentController) return;
    // Both settings are made before StartProvider, so they are in place when the provider
    // initialises.
    Ads().SetPauseOnBackground(true);
    Ads().SetTestDevices(TestDeviceIds);
    // When ads are already allowed, the start does not wait for the gathering below.
    if (_consentController->CanRequestAds()) StartRoutine(StartProvider());

    Log::Info("Consent gathering starts.");
    _consentController->GatherConsent(false, false,
                                      [this, relay = AdRelay(*this)](const std::optional<std::string>& error) {
                                          relay.Deliver([this, error] { OnConsentGathered(error); });
                                      });
}

void GoogleMobileAdsController::OnConsentGathered(const std::optional<std::string>& error) {
    if (error) {
        Log::Error("Failed to gather consent with error: {}", *error);
    } else {
        Log::Info("Consent status: {}", ConsentStatusName(Ads().Consent().Status()));
    }
    if (_consentController) {
        // Stops the timer as well. Left running, it would report a time-out after a good answer
        // and store both consent flags as 0.
        _consentController->StopConsentRequest();
        // FinishGathering leaves the purpose check out after an error, so it is asked for here
        // while ads may not be requested.
        if (!_consentController->CanRequestAds()) _consentController->CheckPurposeConsentSafe();
    }
    StartRoutine(StartProvider());
}

Routine GoogleMobileAdsController::StartProvider() {
    if (FirebaseManager::Main) co_await FirebaseManager::Main->_waitForInitialization;
    GetWorld().Use<ProviderStart>().Begin(Ads());
}

void GoogleMobileAdsController::OpenPrivacyOptions() {
    if (!_consentController) return;
    // Captures nothing, so the answer does not depend on this component being alive.
    _consentController->ShowPrivacyOptionsForm([](const std::optional<std::string>& error) {
        if (error) {
            Log::Error("Failed to show consent privacy form with error: {}", *error);
        } else {
            Log::Info("Privacy form opened successfully.");
        }
    });
}

void GoogleMobileAdsController::OpenAdInspector() {
    Log::Info("Opening ad Inspector.");
    Ads().OpenInspector([](const AdOutcome& error) {
        if (error) {
            Log::Info("Ad Inspector failed to open with error: {}", ErrorText(error));
        } else {
            Log::Info("Ad Inspector opened successfully.");
        }
    });
}

}  // namespace courier
