#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "platform/ads/AdTypes.h"

namespace courier {

class Button;
class Text;

/// Gathers the player's consent to ads under a time-out, and keeps what follows from the answer.
class GoogleMobileAdsConsentController : public Component {
public:
    /// Receives an error message, or nothing on success.
    using Completion = std::function<void(const std::optional<std::string>&)>;

    Ref<Button> _privacyButton;
    Ref<Node> _errorPopup;
    std::string testDeviceHashedId;
    Ref<Text> _errorText;
    float consentTimeoutSeconds = 10;  ///< Real time.

    /// True when never stored.
    static bool isPersonalized();
    static bool isEurArea();

    bool CanRequestAds() const;

    /// Ignored while a request is running. An answer that comes after the time-out completes a second time.
    void GatherConsent(bool debugConsent, bool targetUnderAge, Completion onComplete);
    void StopConsentRequest();
    void ShowPrivacyOptionsForm(Completion onComplete);
    /// Works out isPersonalized and isEurArea from the stored answer, in a later frame.
    void CheckPurposeConsentSafe();
    void ResetConsentInformation();

private:
    void OnFirstFrame() override;

    Routine TimeOut(float seconds, Completion onComplete);
    void OnInformationUpdated(const AdOutcome& error, const Completion& onComplete);
    void FinishGathering(const AdOutcome& error, const Completion& onComplete);
    void Complete(const AdOutcome& error, const Completion& onComplete);
    void UpdateErrorPopup(const std::string& message);
    void RefreshPrivacyButton();

    RoutineHandle waitRoutine;
    bool isLoading = false;
};

}  // namespace courier
