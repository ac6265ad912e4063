#pragma once

#include "engine/core/Component.h"

namespace courier {

/// Prepares the device, starts the analytics services and sends the launch's reports. Survives scene loads.
class AdsManager : public Component {
public:
    static constexpr const char* PREF_APP_VERSION = "AppVersion";
    static inline Ref<AdsManager> Instance;

    std::string PrivacyPolicy;
    bool Initialized = false;

    void VisitPrivacyPolicy();
    /// The device's memory in GB, rounded up to one decimal.
    float Ram();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    Routine StartServices();
    void ReportConsent();

    float RamSize = -1;
};

}  // namespace courier
