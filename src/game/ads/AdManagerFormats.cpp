/*
 * Passes ad requests on to the object for their format and drops them when that object is not set.
 * A dropped request runs none of its callbacks, so a caller that must go on has to use the bool
 * result or an availability query. Loading a plain banner or preloading a full-screen ad needs
 * just the format object, whereas collapsible banners and the rewarded, app-open and native shows
 * also need _initialized. Callbacks are moved along the way, so nothing may use them after the
 * forwarding call.
 */
#include "engine/core/Log.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdRelay.h"
#include "game/ads/AppOpenedAd.h"
#include "game/ads/BannerAd.h"
#include "game/ads/InterstitiallAd.h"
#include "game/ads/NativeAd.h"
#include "game/ads/RectangleBannerAd.h"
#include "game/ads/RewardeddAd.h"

namespace courier::Quorvantel::AdMob {

void AdManager::DisplayBannerAd(AdCallback onAdRequested, AdCallback onLoadSuccess, AdCallback onLoadFail,
                                AdCallback onViewSuccess) {
    if (!_bannerAd) return;
    _bannerAd->LoadBannerAd(false, std::move(onAdRequested), std::move(onLoadSuccess), std::move(onLoadFail),
                            std::move(onViewSuccess));
}

// Refused until _initialized is set, unlike the plain form, which passes false instead of true.
// The callbacks all have one type, so the compiler would not notice two of them swapped.
void AdManager::CollapsibleBannerAd(AdCallback onAdRequested, AdCallback onLoadSuccess, AdCallback onLoadFail,
                                    AdCallback onViewSuccess) {
    if (!_initialized || !_bannerAd) return;
    _bannerAd->LoadBannerAd(true, std::move(onAdRequested), std::move(onLoadSuccess), std::move(onLoadFail),
                            std::move(onViewSuccess));
}

void AdManager::ToggleBannerAd(bool show) {
    if (_bannerAd) _bannerAd->ToggleBannerAd(show);
}

void AdManager::SetBannerAdPosition(AdPosition adPosition) {
    if (_bannerAd) _bannerAd->SetBannerAdPosition(adPosition);
}

void AdManager::DestroyBannerAd() {
    if (_bannerAd) _bannerAd->DestroyBannerAd();
}

bool AdManager::IsBannerAvailable() const {
    return _bannerAd && _bannerAd->IsAdAvailable();
}

// The rectangle has its own format object, so hiding, moving or destroying the strip banner is not
// passed on to it.
void AdManager::DisplayRectangleBannerAd(AdCallback onAdRequested, AdCallback onLoadSuccess, AdCallback onLoadFail,
                                         AdCallback onViewSuccess) {
    if (!_rectangleBannerAd) return;
    _rectangleBannerAd->LoadBannerAd(false, std::move(onAdRequested), std::move(onLoadSuccess), std::move(onLoadFail),
                                     std::move(onViewSuccess));
}

void AdManager::CollapsibleRectangleBannerAd(AdCallback onAdRequested, AdCallback onLoadSuccess, AdCallback onLoadFail,
                                             AdCallback onViewSuccess) {
    if (!_initialized || !_rectangleBannerAd) return;
    _rectangleBannerAd->LoadBannerAd(true, std::move(onAdRequested), std::move(onLoadSuccess), std::move(onLoadFail),
                                     std::move(onViewSuccess));
}

void AdManager::ToggleRectangleBannerAd(bool show) {
    if (_rectangleBannerAd) _rectangleBannerAd->ToggleBannerAd(show);
}

void AdManager::SetRectangleBannerAdPosition(AdPosition adPosition) {
    if (_rectangleBannerAd) _rectangleBannerAd->SetBannerAdPosition(adPosition);
}

void AdManager::DestroyRectAngleBannerAd() {
    if (_rectangleBannerAd) _rectangleBannerAd->DestroyBannerAd();
}

bool AdManager::IsRectangleBannerAvailable() const {
    return _rectangleBannerAd && _rectangleBannerAd->IsAdAvailable();
}

void AdManager::LoadInterstitialAd(AdCallback onAdRequested, AdCallback onLoadSuccess, AdCallback onLoadFail) {
    if (!_interstitiallAd) return;
    _interstitiallAd->PreLoadInterstitialAd(std::move(onAdRequested), std::move(onLoadSuccess), std::move(onLoadFail));
}

// AllAdsController::ShowInterstitial runs its callback itself on false and leaves it to onAdClose
// or onViewFail on true. True with neither to follow would leave its caller waiting, and false
// after either had run would call it twice.
bool AdManager::DisplayInterstitialAd(AdCallback onAdOpen, AdCallback onAdClose, AdCallback onViewSuccess,
                                      AdCallback onViewFail) {
    if (!_interstitiallAd) return false;
    Log::Info("DisplayInterCalled*********");
    return _interstitiallAd->ShowInterstitialAd(std::move(onAdOpen), std::move(onAdClose), std::move(onViewSuccess),
                                                std::move(onViewFail));
}

void AdManager::StopInterstitialLoading() {
    if (_interstitiallAd) _interstitiallAd->DestroyInterstitialAd();
}

bool AdManager::IsInterstitialAvailable() const {
    return _interstitiallAd && _interstitiallAd->IsAdAvailable();
}

void AdManager::LoadRewardedAd(AdCallback onAdRequested, AdCallback onLoadSuccess, AdCallback onLoadFail) {
    if (!_rewardeddAd) return;
    _rewardeddAd->PreLoadRewardedAd(std::move(onAdRequested), std::move(onLoadSuccess), std::move(onLoadFail));
}

// Without a rewarded object nothing happens. Before initialization, or with no ad ready,
// _onAdNotAvailable is raised and the callbacks are dropped.
void AdManager::DisplayRewardedAd(AdCallback onAdOpen, AdCallback onAdClose, AdCallback onViewSuccess,
                                  AdCallback onViewFail, AdCallback onRewardGranted) {
    if (!_rewardeddAd) return;
    if (!_initialized || !_rewardeddAd->IsAdAvailable()) {
        _onAdNotAvailable.Raise();
        return;
    }
    // A show that fails raises the same event as having no ad, after the caller's own onViewFail.
    // The lambda holds a raw this, so WhileAlive ties it to the manager.
    const AdCallback tellPlayer = WhileAlive(*this, [this] { _onAdNotAvailable.Raise(); });
    _rewardeddAd->ShowRewardedAd(std::move(onAdOpen), std::move(onAdClose), std::move(onViewSuccess),
                                 Then(std::move(onViewFail), tellPlayer), std::move(onRewardGranted));
}

void AdManager::StopRewardedLoading() {
    if (_rewardeddAd) _rewardeddAd->DestroyRewardedAd();
}

bool AdManager::IsRewardedAvailable() const {
    return _rewardeddAd && _rewardeddAd->IsAdAvailable();
}

// Show callbacks are handed over at load time too, so that an ad which AppOpenedAd shows by itself
// on a return to the foreground still reaches them.
void AdManager::LoadAppOpenAd(AdCallback onAdRequested, AdCallback onLoadSuccess, AdCallback onLoadFail,
                              AdCallback onAdOpen, AdCallback onAdClose, AdCallback onViewSuccess,
                              AdCallback onViewFail) {
    if (!_appOpenedAd) return;
    _appOpenedAd->LoadAppOpenAd(std::move(onAdRequested), std::move(onLoadSuccess), std::move(onLoadFail),
                                std::move(onAdOpen), std::move(onAdClose), std::move(onViewSuccess),
                                std::move(onViewFail));
}

void AdManager::ShowAppopenAd(AdCallback onShow, AdCallback onAdNotAvailable, AdCallback onViewFail,
                              AdCallback onAdOpen, AdCallback onAdClose) {
    // When one of these conditions ends the call, not even onAdNotAvailable runs. Shows that
    // AppOpenedAd starts by itself do not pass through here.
    if (!_appOpenedAd || AdActive || !_initialized) return;
    _appOpenedAd->ShowAppOpenAd(std::move(onShow), std::move(onAdNotAvailable), std::move(onViewFail),
                                std::move(onAdOpen), std::move(onAdClose));
}

bool AdManager::IsAppOpenAvailable() const {
    return _appOpenedAd && _appOpenedAd->IsAdAvailable();
}

// Both indexes go on unchecked. Loading may start before _initialized is set, but ShowNativeAd
// drops its request until then.
void AdManager::LoadNativeAd(int adIndex, int optionsIndex, AdCallback onLoadSuccess, AdCallback onLoadFail) {
    if (_nativeAd) _nativeAd->LoadNativeAd(adIndex, optionsIndex, {}, std::move(onLoadSuccess), std::move(onLoadFail));
}

void AdManager::ShowNativeAd(int adIndex, int templateIndex, AdCallback onViewSuccess) {
    if (_nativeAd && _initialized) _nativeAd->ShowNativeAd(adIndex, templateIndex, std::move(onViewSuccess));
}

void AdManager::ToggleNativeAd(int adIndex, bool show) {
    if (_nativeAd) _nativeAd->ToggleNativeAd(adIndex, show);
}

bool AdManager::IsNativeAvailable(int adIndex) const {
    return _nativeAd && _nativeAd->IsAdAvailable(adIndex);
}

}  // namespace courier::Quorvantel::AdMob
