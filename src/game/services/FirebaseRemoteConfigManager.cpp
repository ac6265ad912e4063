/*
 * Runs one remote fetch as a routine spread over frames: fetch, activate on success, then read the
 * interstitial timer and raise OnRemoteConfigApplied. The ready flag and the event follow a failed
 * fetch too, so listeners are not left waiting.
 */
#include "game/services/FirebaseRemoteConfigManager.h"

#include <atomic>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/services/RemoteValues.h"

namespace courier {

void FirebaseRemoteConfigManager::OnCreate() {
    if (!Instance) Instance = this;
}

void FirebaseRemoteConfigManager::FetchRemoteConfig() {
    if (auto* values = GetWorld().Find<RemoteValues>()) StartRoutine(FetchRoutine(values));
}

Routine FirebaseRemoteConfigManager::FetchRoutine(RemoteValues* values) {
    // Owned jointly with the callback, so a late answer still has a flag to write to. The exchange
    // in each wait loop resets it, which lets the second request use the same flag.
    const auto answered = std::make_shared<std::atomic<bool>>(false);
    const RemoteValues::Done answer = [answered] { *answered = true; };

    co_await Seconds(0.5f);
    values->Fetch(std::nullopt, answer);
    while (!answered->exchange(false)) co_await NextFrame();
    if (values->LastFetch().succeeded) {
        values->Activate(answer);
        while (!answered->exchange(false)) co_await NextFrame();
    } else {
        Log::Warning("[RemoteConfig] Fetch failed. Using cached/default values.");
    }
    Apply(*values);
}

void FirebaseRemoteConfigManager::Apply(const RemoteValues& values) {
    // Zero or a negative number leaves the timer as it was.
    if (const double seconds = values.Get(INTERSTITIAL_TIMER_KEY).AsDouble(); seconds > 0) {
        interstitialTimer = float(seconds);
        Log::Info("[RemoteConfig] Interstitial timer set to {} seconds", interstitialTimer);
    }
    isConfigReady_ = true;
    OnRemoteConfigApplied.Raise();
}

}  // namespace courier
