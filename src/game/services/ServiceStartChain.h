#pragma once

#include <atomic>
#include <mutex>

#include "game/services/FirebaseManager.h"
#include "platform/services/AnalyticsServices.h"
#include "platform/services/RemoteValues.h"

namespace courier::Quorvantel::Firebase {

/// The manager's start: consent, dependency check, defaults, fetch, activation. Each step after the check runs on a
/// worker thread as the answer to the one before. There is no time-out and no retry.
class ServiceStartChain : public std::enable_shared_from_this<ServiceStartChain> {
public:
    using Defaults = std::vector<FirebaseManager::DefaultValue>;

    std::atomic<bool> initialized = false, dataLoaded = false;
    std::atomic<RemoteValues*> _remoteConfig = nullptr;

    void Start(AnalyticsService& service, RemoteValues* remoteValues, Defaults defaults);
    /// Sends the event, or keeps it until the service is ready.
    void SendOrHoldBack(const std::string& eventName);
    std::string InstanceId();

private:
    void OnDependenciesChecked(const std::optional<std::string>& status);
    void OnInstanceId(const std::optional<std::string>& id);
    void SetDefaults();
    void Fetch();
    void ActivateIfFetched();

    AnalyticsService* _app = nullptr;
    RemoteValues* remoteValues_ = nullptr;
    Defaults defaults_;

    std::mutex mutex_;
    std::vector<std::string> _offlineEvents;
    std::string instanceId_;
};

}  // namespace courier::Quorvantel::Firebase
