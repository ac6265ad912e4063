/*
 * Takes the player from launch to the next scene by way of privacy acceptance. An earlier
 * acceptance goes straight to loading; otherwise the panel waits for an answer, and declining
 * quits. Loading fills the bar over a set time, waits for the ads if there is a controller for
 * them, and only then changes scene.
 */
#include "game/flow/SplashScreen.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AllAdsController.h"
#include "platform/Application.h"
#include "platform/Preferences.h"

namespace courier {

void SplashScreen::OnFirstFrame() {
    // At the largest int the count stays put instead of overflowing.
    Prefs().SetInt(PREF_SESSION, SaturatingAdd(Prefs().GetInt(PREF_SESSION), 1));
    if (Prefs().GetInt(PREF_PRIVACY_ACCEPTED) == 1) {
        StartLoading();
    } else {
        SetActive(privacyPanel, true);
        SetActive(loadingPanel, false);
    }
}

void SplashScreen::OnAcceptPrivacy() {
    Prefs().SetInt(PREF_PRIVACY_ACCEPTED, 1);
    Prefs().Save();
    StartLoading();
}

void SplashScreen::OnDeclinePrivacy() {
    GetWorld().Quit();
}

void SplashScreen::OpenPrivacyPolicyURL(const std::string& url) {
    GetWorld().Use<Application>().OpenUrl(url);
}

void SplashScreen::StartLoading() {
    SetActive(privacyPanel, false);
    SetActive(loadingPanel, true);
    // Accepting twice restarts the bar rather than running two loads side by side.
    loadingRoutine_.Stop();
    loadingRoutine_ = StartRoutine(Load(fillDuration, GetRandom().Int(minTargetPercent, maxTargetPercent)));
}

Routine SplashScreen::Load(float duration, int targetPercent) {
    ShowProgress(0, targetPercent);
    // A duration of zero or less skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += GetClock().Delta();
        ShowProgress(Clamp01(elapsed / duration), targetPercent);
        co_await NextFrame();
    }
    if (AllAdsController::instance) co_await AllAdsController::instance->WaitForAdLoading();
    ShowProgress(1, targetPercent);
    if (loadNextScene && !nextSceneName.empty()) GetWorld().LoadScene(nextSceneName);
}

void SplashScreen::ShowProgress(float progress, int targetPercent) {
    // The bar ends at the target, not at full: with a target of 86, half progress fills 0.43 and
    // shows 43%.
    if (fillImage) fillImage->fillAmount = float(targetPercent) / 100 * progress;
    if (percentText) percentText->text = std::to_string(RoundToInt(progress * float(targetPercent))) + "%";
}

}  // namespace courier
