/*
 * Decides whether an interstitial or app-open ad may be asked for, from remote values, the launch
 * number and a gate that closes after an ad. When an ad closes, InterstitialTimerAdStart shuts the
 * gate and a routine opens it again after the remote time. Requests go through AdManager::Main,
 * and ShowInterstitial answers its caller even when there is none.
 */
#include "game/ads/AllAdsController.h"

#include <charconv>
#include <ranges>

#include "engine/core/Log.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdRelay.h"
#include "game/ads/RemoteAdValues.h"
#include "platform/Preferences.h"

namespace courier {
namespace {

using Quorvantel::AdMob::AdManager;

constexpr const char* PREF_SESSION = "Session";

struct InterstitialGate {
    bool open = true;
};

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The whole item must be a number: " 3 " and "+3" name launch 3, but "3a" and an empty item name
// none. The plus is removed by hand because from_chars does not accept it.
bool NamesLaunch(std::string_view item, int launch) {
    item = Trimmed(item);
    if (item.starts_with('+')) item.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(item.begin(), item.end(), number);
    return error == std::errc() && end == item.end() && number == launch;
}

}  // namespace

// The gate belongs to the current World, so it can be read without a controller.
bool& AllAdsController::InterstitialTimerAdShouldShow() {
    return World::Current().Use<InterstitialGate>().open;
}

void AllAdsController::OnCreate() {
    if (!instance) instance = this;
    GetNode().KeepAcrossScenes();
}

void AllAdsController::ShowInterstitial(AdCallback callback) {
    // The callback runs before the cool-down starts, so the gate is still open while it runs.
    const AdCallback onAdClose = Then(callback, WhileAlive(*this, [this] { InterstitialTimerAdStart(); }));
    const bool shown = InterstitialTimerAdShouldShow() && AdManager::Main &&
                       AdManager::Main->DisplayInterstitialAd({}, onAdClose, {}, callback);
    // Covers a closed gate, no manager and a refused show. Otherwise the callback is left to
    // onAdClose or the failure callback.
    if (!shown) RunIfSet(callback);
}

void AllAdsController::ShowAppOpen() {
    if (!AdManager::Main) return;
    AdManager::Main->ShowAppopenAd({}, {}, {}, {}, WhileAlive(*this, [this] { InterstitialTimerAdStart(); }));
}

void AllAdsController::OnBackground(bool inBackground) {
    if (RemoteAdValues::IsLoaded() && AppOpenAd() && InterstitialTimerAdShouldShow() && !inBackground) ShowAppOpen();
}

void AllAdsController::InterstitialTimerAdStart() {
    const bool coolsDown = InterstitialTimeControl();
    InterstitialTimerAdShouldShow() = !coolsDown;
    if (!coolsDown) return;
    // An older timer would open the gate too early. With 30 seconds and a restart after 20, it
    // would open at 30 instead of 50.
    InterstialAdRoutine.Stop();
    InterstialAdRoutine = StartRoutine(GameplayAdTimerCheckRoutine());
}

Routine AllAdsController::GameplayAdTimerCheckRoutine() {
    co_await Seconds(float(InterstitialTime()));
    InterstitialTimerAdShouldShow() = true;
}

bool AllAdsController::level_one_ad() const {
    return RemoteAdValues::Bool("level_one_ad");
}

int64_t AllAdsController::rateus_panel_start_level() const {
    return RemoteAdValues::Long("rateus_start_level");
}

// Shares its exclude list with SplashInterstitial, so a launch named there gets neither ad.
bool AllAdsController::SplashAppOpen() const {
    return RemoteAdValues::Bool("SplashAppOpen") && !SessionsExclude("SplashAdSessionExclude");
}

bool AllAdsController::SplashInterstitial() const {
    return RemoteAdValues::Bool("SplashInterstitial") && !SessionsExclude("SplashAdSessionExclude");
}

bool AllAdsController::AppOpenAd() const {
    return RemoteAdValues::Bool("AppOpenAd") && !SessionsExclude("AppOpenAdSessionExclude");
}

bool AllAdsController::InterstitialTimeControl() const {
    return RemoteAdValues::Bool("InterstitialTimeControl");
}

int64_t AllAdsController::InterstitialTime() const {
    return RemoteAdValues::Long("Interstitial_timer");
}

bool AllAdsController::SessionsExclude(const std::string& excludeName) const {
    // Copied into a string, because Trimmed returns only a view of the text it is given.
    const std::string list(Trimmed(RemoteAdValues::String(excludeName)));
    Log::Info("SessionExclude: {}", list);
    // With no stored number this counts as launch 1. For launch 3 the list "1, 3" matches at its
    // second item, and an empty list matches nothing.
    const int launch = Prefs().GetInt(PREF_SESSION, 1);
    for (const auto item : std::views::split(list, ',')) {
        if (NamesLaunch({item.begin(), item.end()}, launch)) return true;
    }
    return false;
}

}  // namespace courier
