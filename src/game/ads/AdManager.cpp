/*
 * Finds the ad format components at start-up, notes when the ad provider is ready, and gives the
 * formats shared help with requests, retries and callbacks. Results go through a relay instead of
 * being called directly. Delayed work runs as routines on this component, and AdActive holds back
 * app-open ads while another ad is up.
 */
#include "game/ads/AdManager.h"

#include "engine/core/Log.h"
#include "game/ads/AdRelay.h"
#include "game/ads/AppOpenedAd.h"
#include "game/ads/BannerAd.h"
#include "game/ads/GoogleMobileAdsController.h"
#include "game/ads/InterstitiallAd.h"
#include "game/ads/NativeAd.h"
#include "game/ads/RectangleBannerAd.h"
#include "game/ads/RewardeddAd.h"

namespace courier::Quorvantel::AdMob {
namespace {

/// Scaled seconds. Closing an ad can itself look like a return from the background, which must not bring another.
constexpr float kAdActiveLinger = 0.5f;

}  // namespace

void AdManager::OnCreate() {
    // If the claim fails, nothing below runs: the formats stay unset and CanShowAd stays false.
    if (!ClaimInstance(Main, this)) return;
    Node& node = GetNode();
    // Inactive children are skipped, so a format that is switched off at this moment counts as
    // missing from then on.
    _bannerAd = node.GetInChildren<BannerAd>(Inactive::Skip);
    _rectangleBannerAd = node.GetInChildren<RectangleBannerAd>(Inactive::Skip);
    _nativeAd = node.GetInChildren<NativeAd>(Inactive::Skip);
    _interstitiallAd = node.GetInChildren<InterstitiallAd>(Inactive::Skip);
    _appOpenedAd = node.GetInChildren<AppOpenedAd>(Inactive::Skip);
    _rewardeddAd = node.GetInChildren<RewardeddAd>(Inactive::Skip);
    GoogleMobileAdsController::OnGoogleMobileAdsInitialized().Add(*this, [this] { _initialized = true; });
    node.KeepAcrossScenes();
}

void AdManager::BroadcastAdResult(AdCallback adEvent) const {
    AdRelay(*this).Deliver(std::move(adEvent));
}

AdRequest AdManager::GenerateAdRequest(bool collapsible, AdCallback adRequestEvent) const {
    // The event is queued before the request is returned, so it tells of a request being made, not
    // of its outcome.
    BroadcastAdResult(std::move(adRequestEvent));
    AdRequest request;
    if (collapsible) request.extras["collapsible"] = "bottom";
    return request;
}

RoutineHandle AdManager::ReloadAd(float reloadDelay, AdCallback reloadMethod, AdCallback noConnectionCallback) {
    return StartRoutine(ReloadAfter(reloadDelay, std::move(reloadMethod), std::move(noConnectionCallback)));
}

// The callbacks are taken by value because the routine outlives the call that started it.
Routine AdManager::ReloadAfter(float delay, AdCallback reloadMethod, AdCallback noConnectionCallback) {
    co_await Seconds(delay);
    // Readiness is read after the wait, so a provider that starts during the delay still gets the
    // reload.
    RunIfSet(_initialized ? reloadMethod : noConnectionCallback);
}

void AdManager::ResetAdActive() {
    StartRoutine(ClearAdActiveSoon());
}

Routine AdManager::ClearAdActiveSoon() {
    // AdActive stays true through the wait, so CanShowAppOpenAd keeps refusing until it ends.
    co_await Seconds(kAdActiveLinger);
    AdActive = false;
}

void AdManager::TCStringsForGDPRConsent(AdProvider& provider) {
    const MediationSetting settings[] = {
        {"AppLovin", "do-not-sell", true},
        {"DT Exchange", "GDPR consent", true},
        {"DT Exchange", "GDPR consent string", "myGDPRConsentString"},
        {"ironSource", "do_not_sell", "true"},
        {"Liftoff Monetize", "CCPA status", true},
        {"Pangle", "PA consent", 0},
        {"Consent metadata", "gdpr.consent", true},
    };
    for (const MediationSetting& setting : settings) provider.SetMediationPrivacy(setting);
}

void AdManager::ShowAdInspector() {
    // The callback's argument is set only on failure, so a normal close logs nothing.
    Ads().OpenInspector([](const AdOutcome& error) {
        if (error) Log::Info("Ad Inspector Failed to Open with Error: {}", error->message);
    });
}

}  // namespace courier::Quorvantel::AdMob
