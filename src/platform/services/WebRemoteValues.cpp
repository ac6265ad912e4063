/*
 * Fetches a flat JSON object and serves its entries as remote values. Fetch queues its callback
 * and has the worker start a transfer; Receive then stores the reply on the transfer's thread and
 * posts the waiting callbacks back to the worker. New values stay in fetched_ until Activate
 * copies them to active_, which Get searches before the defaults. One mutex guards all of these.
 */
#include "platform/services/WebRemoteValues.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace courier {
namespace {

constexpr size_t kLargestReply = 256 << 10;

std::optional<RemoteValues::Values> ParseFlatObject(const std::string& text) {
    // With exceptions off, malformed text gives a discarded value, which fails the object test.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    RemoteValues::Values values;
    for (const auto& [key, value] : json.items()) {
        // A single nested or null entry rejects the whole reply.
        if (value.is_structured() || value.is_null()) return std::nullopt;
        values[key].text = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

}  // namespace

void WebRemoteValues::SetDefaults(Values defaults, Done done) {
    const std::lock_guard lock(mutex_);
    defaults_ = std::move(defaults);
    worker_.Post(std::move(done));
}

void WebRemoteValues::SetDefaultCacheAge(std::chrono::seconds age) {
    const std::lock_guard lock(mutex_);
    defaultCacheAge_ = age;
}

void WebRemoteValues::Fetch(std::optional<std::chrono::seconds> cacheAge, Done done) {
    const std::lock_guard lock(mutex_);
    const auto age = std::chrono::system_clock::now() - lastFetch_.time;
    // After a failed fetch the age does not count, and the next call asks again.
    if (lastFetch_.succeeded && age < cacheAge.value_or(defaultCacheAge_)) return worker_.Post(std::move(done));
    awaitingFetch_.push_back(std::move(done));
    // Only the first waiting callback starts a transfer; later ones join it until Receive empties
    // the list.
    if (awaitingFetch_.size() == 1) worker_.Post([this] { StartTransfer(); });
}

void WebRemoteValues::StartTransfer() {
    transfer_ = std::make_unique<HttpTransfer>(url_, HttpTransfer::Options{kLargestReply, timing_.timeout},
                                               [this](const HttpResult& result) { Receive(result); });
    std::unique_lock lock(mutex_);
    // With a patience of 0 this returns at once. Otherwise the worker is held until Receive has
    // emptied the list or the time is up.
    received_.wait_for(lock, timing_.patience, [this] { return awaitingFetch_.empty(); });
}

void WebRemoteValues::Receive(const HttpResult& result) {
    auto values = result.succeeded ? ParseFlatObject(result.body) : std::nullopt;
    if (!values) {
        Log::Warning("Remote values could not be fetched: {}",
                     result.succeeded ? "the reply is not a flat JSON object" : result.error);
    }

    const std::lock_guard lock(mutex_);
    // A failure clears only the flag: the earlier values and their time remain.
    lastFetch_.succeeded = values.has_value();
    if (values) {
        fetched_ = std::move(*values);
        lastFetch_.time = std::chrono::system_clock::now();
    }
    for (Done& done : std::exchange(awaitingFetch_, {})) worker_.Post(std::move(done));
    received_.notify_all();
}

RemoteValues::FetchInfo WebRemoteValues::LastFetch() const {
    const std::lock_guard lock(mutex_);
    return lastFetch_;
}

void WebRemoteValues::Activate(Done done) {
    const std::lock_guard lock(mutex_);
    active_ = fetched_;
    worker_.Post(std::move(done));
}

RemoteValue WebRemoteValues::Get(const std::string& key) const {
    const std::lock_guard lock(mutex_);
    for (const Values* values : {&active_, &defaults_}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return {};
}

}  // namespace courier
