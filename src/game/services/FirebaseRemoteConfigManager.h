#pragma once

#include "engine/core/Component.h"

namespace courier {

class RemoteValues;

/// Fetches the interstitial timer for the older start path (see FirebaseInitializer).
class FirebaseRemoteConfigManager : public Component {
public:
    static constexpr const char* INTERSTITIAL_TIMER_KEY = "Interstitial_timer";
    static inline Ref<FirebaseRemoteConfigManager> Instance;

    float interstitialTimer = 30;  ///< Seconds.
    Event<> OnRemoteConfigApplied;

    bool IsConfigReady() const { return isConfigReady_; }
    void FetchRemoteConfig();

private:
    void OnCreate() override;
    Routine FetchRoutine(RemoteValues* values);
    void Apply(const RemoteValues& values);

    bool isConfigReady_ = false;
};

}  // namespace courier
