/*
 * Asks the ad manager to display the rectangle banner when the panel is enabled and to hide it
 * when the panel is disabled, and logs each of these hooks.
 */
#include "game/ads/BigBannerForPanel.h"

#include "engine/core/Log.h"
#include "game/ads/AdManager.h"

namespace courier {

using Quorvantel::AdMob::AdManager;

void BigBannerForPanel::OnEnable() {
    LogHook("OnEnable");
    if (AdManager::Main) AdManager::Main->DisplayRectangleBannerAd();
}

void BigBannerForPanel::OnDisable() {
    LogHook("OnDisable");
    if (AdManager::Main) AdManager::Main->ToggleRectangleBannerAd(false);
}

void BigBannerForPanel::OnDestroy() {
    LogHook("OnDestroy");
}

void BigBannerForPanel::LogHook(const char* hook) const {
    Log::Info("[MREC][PANEL] {} -> {}", hook, GetNode().name);
}

}  // namespace courier
