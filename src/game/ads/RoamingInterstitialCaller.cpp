/*
 * Polls in real time for a moment when the player may be interrupted, then counts down on screen
 * and asks the ads controller for an interstitial. CheckLoop starts Countdown, and two flags keep
 * a second countdown from starting while one runs or a request is still open.
 */
#include "game/ads/RoamingInterstitialCaller.h"

#include <fmt/core.h>

#include "engine/ui/Text.h"
#include "game/ads/AllAdsController.h"
#include "game/delivery/OrderPhoneManager.h"
#include "game/flow/FirstTimeTutorial.h"
#include "platform/Preferences.h"

namespace courier {
namespace {

/// What must hold for the whole of a countdown.
bool MayInterrupt() {
    const auto& tutorial = FirstTimeTutorial::instance;
    const bool taught = tutorial ? tutorial->IsTutorialCompleted() : FirstTimeTutorial::IsCompletedStatic();
    const bool delivering = OrderPhoneManager::Instance && OrderPhoneManager::Instance->IsDeliveringNow();
    return taught && !delivering && AllAdsController::instance && AllAdsController::InterstitialTimerAdShouldShow();
}

}  // namespace

void RoamingInterstitialCaller::OnEnable() {
    sceneEnterTime = GetClock().RealTime();
    Rest();
    loopRoutine = StartRoutine(CheckLoop());
}

void RoamingInterstitialCaller::OnDisable() {
    Rest();
}

void RoamingInterstitialCaller::Rest() {
    loopRoutine.Stop();
    HideCountdown();
    countdownRunning = false;
    adRequestInProgress = false;
}

bool RoamingInterstitialCaller::MayStartCountdown() const {
    // A missing level preference reads as 1 and so blocks ads. With the default settings the
    // checks begin about 6 seconds after enabling, but the grace period holds the first countdown
    // back until 25.
    return !countdownRunning && !adRequestInProgress && Prefs().GetInt(PREF_ORDER_LEVEL_NO, 1) > 1 &&
           GetClock().RealTime() - sceneEnterTime >= firstAdGracePeriod && MayInterrupt();
}

Routine RoamingInterstitialCaller::CheckLoop() {
    if (startDelayAfterSceneLoad > 0) co_await RealSeconds(startDelayAfterSceneLoad);
    while (true) {
        co_await RealSeconds(checkEverySeconds);
        if (MayStartCountdown()) StartRoutine(Countdown());
    }
}

Routine RoamingInterstitialCaller::Countdown() {
    countdownRunning = true;
    SetActive(countdownPanel, true);
    // Tested again before each second, so starting a delivery ends the countdown early. The check
    // after the loop then drops the ad.
    for (int left = countdownSeconds; left > 0 && MayInterrupt(); --left) {
        if (countdownText) countdownText->text = fmt::format("Ad showing in {}", left);
        co_await RealSeconds(1);
    }
    HideCountdown();
    countdownRunning = false;
    if (!MayInterrupt()) co_return;
    // Set before the call, so that a callback run from inside ShowInterstitial still leaves the
    // flag false.
    adRequestInProgress = true;
    AllAdsController::instance->ShowInterstitial(WhileAlive(*this, [this] { adRequestInProgress = false; }));
}

void RoamingInterstitialCaller::HideCountdown() {
    SetActive(countdownPanel, false);
    if (countdownText) countdownText->text.clear();
}

}  // namespace courier
