/*
 * Runs the service start as a chain of callbacks: Start sets consent and asks for the dependency
 * check, whose success releases the held-back events, requests the instance id and leads on to
 * defaults, fetch and activation. A failed check, unusable defaults or a failed fetch ends the
 * chain there, with the later flags still false. Each callback holds a shared_ptr to the chain, so
 * the chain must be owned by one before Start is called. mutex_ guards the event list and the id,
 * while the public flags are atomic.
 */
#include "game/services/ServiceStartChain.h"

#include <fmt/chrono.h>

#include "engine/core/Log.h"

namespace courier::Quorvantel::Firebase {
namespace {

using ValueType = FirebaseManager::DefaultValue::ValueType;

template <class T>
std::optional<std::string> AsText(const std::optional<T>& value) {
    return value ? std::optional(fmt::format("{}", *value)) : std::nullopt;
}

// Parses a typed entry and writes it out again, so a Bool that parses as true is stored as "true"
// however it was spelt. Empty means the text does not fit the type.
std::optional<std::string> Converted(const FirebaseManager::DefaultValue& entry) {
    if (entry.Type == ValueType::Bool) return AsText(ParseBool(entry.Value));
    if (entry.Type == ValueType::Long) return AsText(ParseLong(entry.Value));
    if (entry.Type == ValueType::Double) return AsText(ParseDouble(entry.Value));
    return entry.Value;
}

/// Empty if an entry does not convert or a key is listed twice.
std::optional<RemoteValues::Values> BuildDefaults(const ServiceStartChain::Defaults& entries) {
    RemoteValues::Values values;
    for (const auto& entry : entries) {
        // Passes over a Type outside the enumerators, which an integer cast to the enum can hold.
        if (entry.Type < ValueType::String || entry.Type > ValueType::Double) continue;
        // A blank text is a valid String, but for the other types it means no default: the entry
        // is skipped and the rest are kept.
        if (entry.Type != ValueType::String && entry.Value.find_first_not_of(" \t\r\n") == std::string::npos) {
            Log::Warning("Remote Config Default Value for {} is Empty", entry.Key);
            continue;
        }
        const auto text = Converted(entry);
        // emplace reports false for a key already present. One such entry gives up the whole set,
        // and SetDefaults then never gets to the fetch.
        if (!text || !values.emplace(entry.Key, RemoteValue{*text}).second) {
            Log::Error("The remote default {} {}", entry.Key, text ? "is listed twice" : "is not of its type");
            return std::nullopt;
        }
    }
    return values;
}

}  // namespace

void ServiceStartChain::Start(AnalyticsService& service, RemoteValues* remoteValues, Defaults defaults) {
    using enum AnalyticsService::ConsentType;
    // The members must be set before CheckDependencies, because its answer reads them and may come
    // on another thread.
    _app = &service;
    remoteValues_ = remoteValues;
    defaults_ = std::move(defaults);
    service.SetConsent({{AnalyticsStorage, true}, {AdStorage, true}, {AdUserData, true}, {AdPersonalization, true}});
    service.CheckDependencies(std::bind_front(&ServiceStartChain::OnDependenciesChecked, shared_from_this()));
}

void ServiceStartChain::OnDependenciesChecked(const std::optional<std::string>& status) {
    if (!status) return;
    if (*status != AnalyticsService::kAvailable) {
        return Log::Warning("Could not resolve all Firebase dependencies: {}", *status);
    }
    Log::Info("Firebase Initialized");
    _app->EnableCollection();
    {
        // One lock covers both the sending and the flag. Otherwise an event could be queued after
        // the list was emptied but before the flag was set, and would never be sent.
        const std::lock_guard lock(mutex_);
        for (const std::string& name : std::exchange(_offlineEvents, {})) _app->LogEvent(name);
        initialized = true;
    }
    _app->RequestInstanceId(std::bind_front(&ServiceStartChain::OnInstanceId, shared_from_this()));
    if (remoteValues_) SetDefaults();
}

void ServiceStartChain::OnInstanceId(const std::optional<std::string>& id) {
    if (!id) return;
    Log::Info("Firebase App Instance ID: {}", *id);
    const std::lock_guard lock(mutex_);
    instanceId_ = *id;
}

void ServiceStartChain::SetDefaults() {
    // Published before the defaults are checked, so it is set even if a bad entry ends the chain
    // here.
    _remoteConfig = remoteValues_;
    auto values = BuildDefaults(defaults_);
    if (!values) return;
    Log::Info("Remote Config Ready to Fetch Data!");
    remoteValues_->SetDefaults(std::move(*values), [self = shared_from_this()] { self->Fetch(); });
}

void ServiceStartChain::Fetch() {
    Log::Info("Fetching Remote Config data...");
    remoteValues_->Fetch(std::chrono::seconds(0), [self = shared_from_this()] { self->ActivateIfFetched(); });
}

void ServiceStartChain::ActivateIfFetched() {
    const RemoteValues::FetchInfo info = remoteValues_->LastFetch();
    if (!info.succeeded) return;
    // The time is captured by value because info is local to this call. It is logged in UTC.
    remoteValues_->Activate([self = shared_from_this(), time = std::chrono::system_clock::to_time_t(info.time)] {
        Log::Info("Remote data loaded and ready (last fetch time {:%F %T}).", fmt::gmtime(time));
        self->dataLoaded = true;
    });
}

void ServiceStartChain::SendOrHoldBack(const std::string& eventName) {
    // The flag is tested under the lock that OnDependenciesChecked holds while sending, so a new
    // event cannot overtake the held-back ones.
    const std::lock_guard lock(mutex_);
    if (initialized) {
        _app->LogEvent(eventName);
    } else {
        _offlineEvents.push_back(eventName);
    }
}

std::string ServiceStartChain::InstanceId() {
    const std::lock_guard lock(mutex_);
    return instanceId_;
}

}  // namespace courier::Quorvantel::Firebase
