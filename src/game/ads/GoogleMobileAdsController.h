#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace courier {

class GoogleMobileAdsConsentController;

/// Has consent gathered and, whatever comes of that, starts the ad provider: once, however many scenes hold a copy.
class GoogleMobileAdsController : public Component {
public:
    static inline const std::vector<std::string> TestDeviceIds{"SIMULATOR", "7C1E5A90B3D2468FA0E4C6B81D3F5972"};

    Ref<GoogleMobileAdsConsentController> _consentController;

    /// Raised on the main thread when the provider has started.
    static Event<>& OnGoogleMobileAdsInitialized();

    void OpenAdInspector();
    void OpenPrivacyOptions();

private:
    void OnFirstFrame() override;
    void OnConsentGathered(const std::optional<std::string>& error);
    Routine StartProvider();
};

}  // namespace courier
