/*
 * Gives the game one place to send analytics events and read remote values. The start-up itself
 * runs in a shared chain object, which holds the flags, the instance ID and the remote-config
 * pointer that the methods here consult. Single values come straight from the remote entry, while
 * lists are split from one text at semicolons and then parsed. The plain getters return a default
 * value while remote config is absent; the TryGet forms also report that absence.
 */
#include "game/services/FirebaseManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/services/ServiceStartChain.h"
#include "platform/Application.h"

namespace courier::Quorvantel::Firebase {
namespace {

// All or nothing: the first item that does not parse throws, and the values converted so far are
// lost.
template <class T>
std::vector<T> ConvertAll(const std::vector<std::string>& items, std::optional<T> (*parse)(std::string_view)) {
    std::vector<T> values;
    for (const std::string& item : items) {
        const std::optional<T> value = parse(item);
        if (!value) throw std::invalid_argument(fmt::format("\"{}\" is not in the list's format", item));
        values.push_back(*value);
    }
    return values;
}

std::string NameOf(const Node* sender) {
    return sender ? sender->name : "";
}

}  // namespace

FirebaseManager::FirebaseManager() : chain_(std::make_shared<ServiceStartChain>()) {}

void FirebaseManager::OnCreate() {
    if (!ClaimInstance(Main, this)) return;
    GetNode().KeepAcrossScenes();
    // Captures the chain and not the manager, so a routine can go on holding this wait after the
    // manager is gone.
    _waitForInitialization = Until([chain = chain_] { return chain->initialized.load(); });
}

void FirebaseManager::OnFirstFrame() {
    // Without an analytics service the chain is not started here, and events still go to it
    // through LogEvent.
    if (auto* service = GetWorld().Find<AnalyticsService>()) {
        chain_->Start(*service, GetWorld().Find<RemoteValues>(), _defaultValues);
    }
}

bool FirebaseManager::Initialized() const {
    return chain_->initialized;
}

bool FirebaseManager::dataLoaded() const {
    return chain_->dataLoaded;
}

std::string FirebaseManager::Firebase_Instance_ID() const {
    return chain_->InstanceId();
}

void FirebaseManager::LogEvent(const std::string& eventName) {
    // Development builds send nothing. Unlike SetScreen, this does not test Initialized(), but
    // leaves the timing to the chain.
    if (!GetWorld().Use<Application>().isDevelopmentBuild) chain_->SendOrHoldBack(eventName);
}

// The log line is written in development builds too, where the event itself is then dropped.
void FirebaseManager::LogEvent(const std::string& eventName, const Node* sender) {
    Log::Info("Logging Firebase event {} by {}", eventName, NameOf(sender));
    LogEvent(eventName);
}

void FirebaseManager::SetScreen(const std::string& screenName, const Node* sender) {
    // A screen name that comes too early is dropped with a warning, not kept for later.
    if (!Initialized()) return Log::Warning("Could not set Screen name, Firebase not yet initialized.{}", screenName);
    Log::Info("Setting Firebase screen {} by {}", screenName, NameOf(sender));
    if (GetWorld().Use<Application>().isDevelopmentBuild) return;
    GetWorld().Find<AnalyticsService>()->LogEvent("screen_view", {{"screen_name", screenName}});
}

// The pointer is null until remote config is ready; the getters then convert an empty RemoteValue.
RemoteValue FirebaseManager::Read(const std::string& key) const {
    const RemoteValues* values = chain_->_remoteConfig;
    return values ? values->Get(key) : RemoteValue{};
}

std::string FirebaseManager::GetString(const std::string& key) const {
    return Read(key).text;
}

bool FirebaseManager::GetBool(const std::string& key) const {
    return Read(key).AsBool();
}

int64_t FirebaseManager::GetLong(const std::string& key) const {
    return Read(key).AsLong();
}

double FirebaseManager::GetDouble(const std::string& key) const {
    return Read(key).AsDouble();
}

std::vector<std::string> FirebaseManager::GetStrings(const std::string& key) const {
    // Starts with one item, so the result is never empty: "a;b" gives two items, "a;" gives "a"
    // and an empty one, and an empty text gives a single empty item.
    std::vector<std::string> items(1);
    for (const char c : GetString(key)) {
        if (c == ';') {
            items.emplace_back();
        } else {
            items.back() += c;
        }
    }
    return items;
}

// Stricter than GetBool: each item must parse, or ConvertAll throws std::invalid_argument. The
// same holds for GetLongs and GetDoubles.
std::vector<bool> FirebaseManager::GetBools(const std::string& key) const {
    return ConvertAll(GetStrings(key), ParseBool);
}

std::vector<int64_t> FirebaseManager::GetLongs(const std::string& key) const {
    return ConvertAll(GetStrings(key), ParseLong);
}

std::vector<double> FirebaseManager::GetDoubles(const std::string& key) const {
    return ConvertAll(GetStrings(key), ParseDouble);
}

// Shared by the TryGet methods below, each of which passes its plain getter as a member pointer.
// True means only that remote config was there to ask, not that the key has a value.
template <class T>
bool FirebaseManager::TryGet(const std::string& key, T& value,
                             T (FirebaseManager::*get)(const std::string&) const) const {
    // Cleared first, so the caller never keeps an old value, whether the call returns false or the
    // getter throws.
    value = T{};
    if (!chain_->_remoteConfig) {
        Log::Warning("Could not fetch Value for {}, Remote Config not yet initialized.", key);
        return false;
    }
    value = (this->*get)(key);
    return true;
}

bool FirebaseManager::TryGetString(const std::string& key, std::string& value) const {
    return TryGet(key, value, &FirebaseManager::GetString);
}

bool FirebaseManager::TryGetBool(const std::string& key, bool& value) const {
    return TryGet(key, value, &FirebaseManager::GetBool);
}

bool FirebaseManager::TryGetLong(const std::string& key, int64_t& value) const {
    return TryGet(key, value, &FirebaseManager::GetLong);
}

bool FirebaseManager::TryGetDouble(const std::string& key, double& value) const {
    return TryGet(key, value, &FirebaseManager::GetDouble);
}

bool FirebaseManager::TryGetStrings(const std::string& key, std::vector<std::string>& values) const {
    return TryGet(key, values, &FirebaseManager::GetStrings);
}

// A false return covers only missing remote config; an item that does not parse still throws out
// of this call, as it does for the number lists.
bool FirebaseManager::TryGetBools(const std::string& key, std::vector<bool>& values) const {
    return TryGet(key, values, &FirebaseManager::GetBools);
}

bool FirebaseManager::TryGetLongs(const std::string& key, std::vector<int64_t>& values) const {
    return TryGet(key, values, &FirebaseManager::GetLongs);
}

bool FirebaseManager::TryGetDoubles(const std::string& key, std::vector<double>& values) const {
    return TryGet(key, values, &FirebaseManager::GetDoubles);
}

}  // namespace courier::Quorvantel::Firebase
