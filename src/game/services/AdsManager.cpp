/*
 * Sets up the screen and the dispatcher on the first frame, then runs a timed routine that starts
 * the analytics services one after another. The launch reports come last, after the services have
 * been activated and initialized. A service that the world lacks is skipped, and the routine goes
 * on.
 */
#include "game/services/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "game/ads/GoogleMobileAdsConsentController.h"
#include "game/services/AdConstants.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/MobileToast.h"
#include "game/services/ThreadDispatcher.h"
#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/ads/AdProvider.h"
#include "platform/services/AnalyticsServices.h"

namespace courier {

void AdsManager::OnCreate() {
    if (ClaimInstance(Instance, this)) GetNode().KeepAcrossScenes();
}

void AdsManager::OnFirstFrame() {
    Screen& screen = GetWorld().Use<Screen>();
    screen.neverSleep = true;
    screen.targetFrameRate = 60;
    ThreadDispatcher::Initialize();
    // The flag is set in the same step as it is tested, so a further call cannot start a second
    // routine.
    if (!std::exchange(Initialized, true)) StartRoutine(StartServices());
}

Routine AdsManager::StartServices() {
    co_await Seconds(1);
    if (auto* metrics = GetWorld().Find<AppMetricsService>()) metrics->Activate(AdConstants::UseLogs());
    co_await Seconds(1);
    if (auto* analytics = GetWorld().Find<GameAnalyticsService>()) analytics->Initialize();
    co_await Seconds(2);
    AnalyticsManager::LogGameStart();
    AnalyticsManager::LogOpenFirst();
    ReportConsent();
}

void AdsManager::ReportConsent() {
    AdProvider* provider = GetWorld().Find<AdProvider>();
    // Without an ad provider the status is reported as Unknown.
    const std::string status(ConsentStatusName(provider ? provider->Consent().Status() : ConsentStatus::Unknown));
    const char* personalized = BoolText(GoogleMobileAdsConsentController::isPersonalized());
    AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras,
                                        {"Monetization", "PersonalizedAds", personalized, status});

    const std::string& version = GetWorld().Use<Application>().version;
    // The custom dimensions are sent only when the stored version differs from the running one, so
    // later launches of the same version stop here.
    if (Prefs().GetString(PREF_APP_VERSION) == version) return;
    Prefs().SetString(PREF_APP_VERSION, version);
    if (auto* analytics = GetWorld().Find<GameAnalyticsService>()) {
        // Whole gigabytes, rounded up and held to 0 to 8: 5700 MB makes Ram() return 5.6, which is
        // sent as "6GB".
        analytics->SetCustomDimension(1, fmt::format("{}GB", std::clamp(int(std::ceil(Ram())), 0, 8)));
        analytics->SetCustomDimension(2, status);
    }
}

float AdsManager::Ram() {
    // -1 means not yet computed. Dividing by 102.4 counts tenths of a GB: 5700 / 102.4 is about
    // 55.7, rounded up to 56, hence 5.6.
    if (RamSize == -1) RamSize = std::ceil(float(GetWorld().Use<Device>().memoryMb) / 102.4f) / 10;
    return RamSize;
}

void AdsManager::VisitPrivacyPolicy() {
    if (PrivacyPolicy.empty()) return MobileToast::Show("PrivacyPolicy is missing!", false);
    GetWorld().Use<Application>().OpenUrl(PrivacyPolicy);
}

}  // namespace courier
