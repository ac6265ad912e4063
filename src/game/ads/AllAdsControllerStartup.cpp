/*
 * Runs the start-up side of the controller: device and connection events, the wait behind the
 * splash screen, and the panel for a lost connection. OnFirstFrame sends the device events and
 * starts the routines that need no caller. WaitForAdLoading first waits for the remote values,
 * because they decide which ads it then waits for, and timeFinished ends those waits. The
 * connection routines poll IsOnline through UntilOnline.
 */
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "game/ads/AdManager.h"
#include "game/ads/AllAdsController.h"
#include "game/ads/RemoteAdValues.h"
#include "game/services/ConnectionDetector.h"
#include "game/services/FirebaseManager.h"
#include "platform/Device.h"

namespace courier {
namespace {

using Quorvantel::AdMob::AdManager;
using Quorvantel::Firebase::FirebaseManager;
using Quorvantel::Networking::ConnectionDetector;

constexpr float kSplashTimeOut = 10;  // Real seconds; the others are scaled.
constexpr float kOfflineWait = 3;
constexpr float kAppOpenLead = 0.5f;
constexpr float kNormalWait = 1;
constexpr float kConnectivityReportDelay = 10;

constexpr int kHighMemoryMb = 3500;

struct MemoryBucket {
    int upToMb;
    const char* event;
};

// Must stay in ascending order for the binary search in DeviceEvents. The last limit is the
// largest int, so a bucket is always found.
constexpr MemoryBucket kMemoryBuckets[] = {
    {1299, "device_memory_1gb"},
    {1699, "device_memory_1_5gb"},
    {2199, "device_memory_2gb"},
    {2699, "device_memory_2_5gb"},
    {3199, "device_memory_3gb"},
    {3699, "device_memory_3_5gb"},
    {4199, "device_memory_4gb"},
    {6199, "device_memory_6gb"},
    {8199, "device_memory_8gb"},
    {12299, "device_memory_12gb"},
    {std::numeric_limits<int>::max(), "device_memory_16gb"},
};

int TotalMemoryMb() {
    return World::Current().Use<Device>().memoryMb;
}

void Send(const std::string& event) {
    // Without a FirebaseManager the event is dropped, not kept for later.
    if (FirebaseManager::Main) FirebaseManager::Main->LogEvent(event);
}

bool IsOnline() {
    // A missing detector counts as offline.
    return ConnectionDetector::Main && ConnectionDetector::Main->Available();
}

Wait UntilOnline(bool online) {
    return Until([online] { return IsOnline() == online; });
}

}  // namespace

void AllAdsController::OnFirstFrame() {
    Send(TotalMemoryMb() >= kHighMemoryMb ? "device_ram_high" : "device_ram_low");
    DeviceEvents();
    StartRoutine(StartEvent());
    StartRoutine(StartTimerWhenDataLoaded());
}

void AllAdsController::DeviceEvents() {
    // Picks the first bucket whose limit is not below the memory size: 1299 MB gives
    // device_memory_1gb, 1300 gives device_memory_1_5gb.
    Send(std::ranges::lower_bound(kMemoryBuckets, TotalMemoryMb(), {}, &MemoryBucket::upToMb)->event);
    const Size2 size = GetWorld().Use<Screen>().size;
    Send(fmt::format("device_screen_resolution_{}x{}", size.x, size.y));
}

Routine AllAdsController::StartEvent() {
    co_await Seconds(kConnectivityReportDelay);
    const bool startedOnline = IsOnline();
    Send(startedOnline ? "Online_Session" : "Offline_Session");
    // Waits for the first change only, so a run of this routine sends at most two events.
    co_await UntilOnline(!startedOnline);
    Send(startedOnline ? "Started_Online_Went_Offline" : "Started_Offline_Went_Online");
}

Routine AllAdsController::StartTimerWhenDataLoaded() {
    co_await Until(RemoteAdValues::IsLoaded);
    if (timerOnStart) InterstitialTimerAdStart();
}

Routine AllAdsController::WaitForAdLoading() {
    co_await NextFrame();
    co_await WaitForRemoteValues();
    if (SplashAppOpen()) {
        // The deadline set by TimeOutCheck covers the remote values and both ad waits together. If
        // the values use up all 10 seconds, this wait and the interstitial one end at once.
        co_await Until([this] { return timeFinished || (AdManager::Main && AdManager::Main->IsAppOpenAvailable()); });
        co_await Seconds(kAppOpenLead);
        ShowAppOpen();
    }
    if (SplashInterstitial()) {
        Log::Info("Splash Ad Wait");
        co_await Until(
            [this] { return timeFinished || (AdManager::Main && AdManager::Main->IsInterstitialAvailable()); });
    } else {
        Log::Info("Normal Waiting");
        co_await Seconds(kNormalWait);
    }
}

Routine AllAdsController::WaitForRemoteValues() {
    if (ConnectionDetector::Main && ConnectionDetector::Main->InternetReachable()) {
        StartRoutine(TimeOutCheck());
        co_await Until(
            [this] { return timeFinished || (RemoteAdValues::IsInitialized() && RemoteAdValues::IsLoaded()); });
        co_return;
    }
    // Offline, the later ad waits must not hold up the splash, so they are ended in advance. The
    // loop below has its own limit of 10 real seconds, followed by 3 scaled ones.
    timeFinished = true;
    const double giveUpAt = GetClock().RealTime() + kSplashTimeOut;
    while (!RemoteAdValues::IsInitialized() && GetClock().RealTime() < giveUpAt) co_await NextFrame();
    co_await Seconds(kOfflineWait);
}

Routine AllAdsController::TimeOutCheck() {
    co_await RealSeconds(kSplashTimeOut);
    timeFinished = true;
}

void AllAdsController::NoInternetCheck() {
    // Only the first call starts the routine; a second one would drive the same panel twice.
    if (std::exchange(notInternetCalled, true)) return;
    StartRoutine(FollowConnectionWithPanel());
}

Routine AllAdsController::FollowConnectionWithPanel() {
    while (true) {
        // Ends at once if the game is already offline, so the panel can open without a change of
        // state.
        co_await UntilOnline(false);
        OpenInternet(true);
        co_await UntilOnline(true);
        OpenInternet(false);
    }
}

void AllAdsController::CheckForConnection() {
    // Can only close the panel; opening it is left to FollowConnectionWithPanel.
    if (IsOnline()) OpenInternet(false);
}

void AllAdsController::OpenInternet(bool enable) {
    SetActive(noInternetPanel, enable);
}

}  // namespace courier
