/*
 * Checks the analytics service's dependencies, then turns collection on, marks the service as
 * initialized and starts the remote-config fetch. The check answers through a callback, which
 * hands its status to the main thread before any component state is touched. A status other than
 * available ends the sequence with an error.
 */
#include "game/services/FirebaseInitializer.h"

#include "engine/core/Log.h"
#include "game/services/FirebaseRemoteConfigManager.h"
#include "platform/Worker.h"
#include "platform/services/AnalyticsServices.h"
#include "platform/services/RemoteValues.h"

namespace courier {
namespace {

// Kept in the world, so the static IsInitialized works without a component.
struct InitializerState {
    bool initialized = false;
};

}  // namespace

bool FirebaseInitializer::IsInitialized() {
    return World::Current().Use<InitializerState>().initialized;
}

void FirebaseInitializer::OnCreate() {
    if (!instance) instance = this;
}

void FirebaseInitializer::InitializeFirebase() {
    auto* service = GetWorld().Find<AnalyticsService>();
    if (!service) return;
    // The answer can arrive after this component is gone, so the call is bound to its lifetime.
    const auto proceed = WhileAlive(*this, [this](const std::string& status) { OnDependenciesChecked(status); });
    service->CheckDependencies([proceed, &worker = GetWorld().Use<Worker>()](const std::optional<std::string>& status) {
        // A callback without a status posts nothing, and the sequence goes no further.
        if (status) worker.PostToMain(std::bind_front(proceed, *status));
    });
}

void FirebaseInitializer::OnDependenciesChecked(const std::string& status) {
    if (status != AnalyticsService::kAvailable) return Log::Error("Firebase dependency error: {}", status);
    GetWorld().Find<AnalyticsService>()->EnableCollection();
    // Set before the remote-config check, so it holds even when that manager is missing.
    initilized = GetWorld().Use<InitializerState>().initialized = true;
    Log::Info("Firebase initialized successfully");

    if (!FirebaseRemoteConfigManager::Instance) return Log::Error("FirebaseRemoteConfigManager is missing in scene!");
    if (auto* values = GetWorld().Find<RemoteValues>()) values->SetDefaultCacheAge({});
    FirebaseRemoteConfigManager::Instance->FetchRemoteConfig();
}

}  // namespace courier
