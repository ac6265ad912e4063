/*
 * Runs the consent exchange with the platform and keeps two results in the preferences: whether
 * ads may be personalised and whether the player is in the European area. GatherConsent starts a
 * timer and an information update. The answer passes through OnInformationUpdated, and a form if
 * one is needed, to FinishGathering, which completes and then queues the purpose check. Neither an
 * answer nor a time-out ends the request: the caller has to call StopConsentRequest for that.
 */
#include "game/ads/GoogleMobileAdsConsentController.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdRelay.h"
#include "platform/Preferences.h"

namespace courier {
namespace {

constexpr const char* PREF_IS_PERSONALIZED = "UMP_isPersonalized";
constexpr const char* PREF_IS_EUR_AREA = "UMP_isEurArea";

/// Personalised ads need consent to all of these purposes, counted from 1.
constexpr std::array<size_t, 7> kPersonalPurposes{1, 2, 3, 4, 7, 9, 10};

// Purpose n is character n - 1, and a missing character counts as a refusal. "1111001011" passes,
// since only purposes 5, 6 and 8 are refused; an empty string or one of nine characters fails.
bool AllowsPersonalAds(const std::string& purposes) {
    return std::ranges::all_of(kPersonalPurposes,
                               [&](size_t n) { return n <= purposes.size() && purposes[n - 1] == '1'; });
}

void CheckPurposeConsent() {
    try {
        const ConsentPlatform& consent = Ads().Consent();
        const std::string purposes = consent.StoredText(kPurposeConsentsKey);
        Prefs().SetInt(PREF_IS_EUR_AREA, consent.StoredInt(kGdprAppliesKey) == 1);
        Prefs().SetInt(PREF_IS_PERSONALIZED, AllowsPersonalAds(purposes));
    } catch (const std::exception&) {
        // When a read throws, ads fall back to not personalised, while the area keeps the value
        // stored before.
        Prefs().SetInt(PREF_IS_PERSONALIZED, 0);
    }
}

}  // namespace

bool GoogleMobileAdsConsentController::isPersonalized() {
    return Prefs().GetInt(PREF_IS_PERSONALIZED, 1) == 1;
}

bool GoogleMobileAdsConsentController::isEurArea() {
    // Counts as outside the area until something has been stored.
    return Prefs().GetInt(PREF_IS_EUR_AREA, 0) == 1;
}

bool GoogleMobileAdsConsentController::CanRequestAds() const {
    return Ads().Consent().CanRequestAds();
}

void GoogleMobileAdsConsentController::OnFirstFrame() {
    SetActive(_errorPopup, false);
}

void GoogleMobileAdsConsentController::GatherConsent(bool debugConsent, bool targetUnderAge, Completion onComplete) {
    // Only StopConsentRequest clears this flag, so without that call every later gathering is
    // ignored.
    if (isLoading) return;
    isLoading = true;
    Log::Info("Gathering consent.");
    waitRoutine.Stop();
    // The completion is copied here because it is moved into the update's answer below, and both
    // need it.
    waitRoutine = StartRoutine(TimeOut(consentTimeoutSeconds, onComplete));

    ConsentRequest request{.underAge = targetUnderAge};
    if (debugConsent) {
        request.debug.emplace();
        // An id made of white space counts as not set; the request then keeps its debug part but
        // names no device.
        const bool isBlank = testDeviceHashedId.find_first_not_of(" \t\r\n") == std::string::npos;
        if (!isBlank) request.debug->testDeviceIds.push_back(testDeviceHashedId);
    }
    Ads().Consent().Update(request,
                           WhileAlive(*this, [this, onComplete = std::move(onComplete)](const AdOutcome& error) {
                               OnInformationUpdated(error, onComplete);
                           }));
}

void GoogleMobileAdsConsentController::OnInformationUpdated(const AdOutcome& error, const Completion& onComplete) {
    // An error ends the gathering at once, and so does an answer that already allows ads.
    // Otherwise the form has its turn first.
    if (error || CanRequestAds()) {
        FinishGathering(error, onComplete);
        return;
    }
    RefreshPrivacyButton();
    Ads().Consent().ShowFormIfRequired(
        WhileAlive(*this, [this, onComplete](const AdOutcome& formError) { FinishGathering(formError, onComplete); }));
}

void GoogleMobileAdsConsentController::FinishGathering(const AdOutcome& error, const Completion& onComplete) {
    RefreshPrivacyButton();
    Complete(error, onComplete);
    // After an error the check is left out, so the stored flags stay as they are.
    if (!error) CheckPurposeConsentSafe();
}

void GoogleMobileAdsConsentController::Complete(const AdOutcome& error, const Completion& onComplete) {
    if (onComplete) onComplete(error ? std::optional(error->message) : std::nullopt);
    if (error) UpdateErrorPopup(error->message);
}

Routine GoogleMobileAdsConsentController::TimeOut(float seconds, Completion onComplete) {
    // Unscaled time keeps the time-out running when game time is slowed or paused. With a limit of
    // 0.05 and frames of 0.02 it waits twice, at 0.02 and 0.04, and ends at 0.06.
    for (float elapsed = GetClock().UnscaledDelta(); elapsed < seconds; elapsed += GetClock().UnscaledDelta()) {
        co_await NextFrame();
    }
    Prefs().SetInt(PREF_IS_PERSONALIZED, 0);
    Prefs().SetInt(PREF_IS_EUR_AREA, 0);
    if (onComplete) onComplete(fmt::format("Consent Timeout: Failed within {:.0f} seconds.", std::round(seconds)));
}

void GoogleMobileAdsConsentController::StopConsentRequest() {
    isLoading = false;
    waitRoutine.Stop();
}

void GoogleMobileAdsConsentController::ShowPrivacyOptionsForm(Completion onComplete) {
    Log::Info("Showing privacy options form.");
    Ads().Consent().ShowPrivacyOptions(
        WhileAlive(*this, [this, onComplete = std::move(onComplete)](const AdOutcome& error) {
            RefreshPrivacyButton();
            // The check is only queued, so a completion that reads isPersonalized at once may
            // still see the old value.
            if (!error) CheckPurposeConsentSafe();
            Complete(error, onComplete);
        }));
}

void GoogleMobileAdsConsentController::CheckPurposeConsentSafe() {
    Ads().RunOnMainThread(CheckPurposeConsent);
}

void GoogleMobileAdsConsentController::ResetConsentInformation() {
    Ads().Consent().Reset();
    // The two stored flags are not cleared with the platform's answer. They stay until the next
    // check or time-out.
    RefreshPrivacyButton();
}

void GoogleMobileAdsConsentController::UpdateErrorPopup(const std::string& message) {
    if (message.empty()) return;
    if (_errorText) _errorText->text = message;
    SetActive(_errorPopup, true);
    // Overrides RefreshPrivacyButton, which has run before: after an error the button can be
    // pressed even if no privacy options are required.
    if (_privacyButton) _privacyButton->interactable = true;
}

void GoogleMobileAdsConsentController::RefreshPrivacyButton() {
    if (_privacyButton) _privacyButton->interactable = Ads().Consent().ArePrivacyOptionsRequired();
}

}  // namespace courier
