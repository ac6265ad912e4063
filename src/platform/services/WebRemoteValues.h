#pragma once

#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/Worker.h"
#include "platform/services/HttpTransfer.h"
#include "platform/services/RemoteValues.h"

namespace courier {

/// Remote values from a flat JSON object at an http, https or file address.
class WebRemoteValues final : public RemoteValues {
public:
    struct Timing {
        std::chrono::milliseconds timeout{20'000};
        /// How long the worker stays with a fetch. A run in lockstep goes far faster than real time, and would
        /// otherwise be past the splash before even a file had been read.
        std::chrono::milliseconds patience{0};
    };

    WebRemoteValues(Worker& worker, std::string url, Timing timing)
        : worker_(worker), url_(std::move(url)), timing_(timing) {}

    void SetDefaults(Values defaults, Done done) override;
    void SetDefaultCacheAge(std::chrono::seconds age) override;
    void Fetch(std::optional<std::chrono::seconds> cacheAge, Done done) override;
    FetchInfo LastFetch() const override;
    void Activate(Done done) override;
    RemoteValue Get(const std::string& key) const override;

private:
    void StartTransfer();
    void Receive(const HttpResult& result);

    Worker& worker_;
    const std::string url_;
    const Timing timing_;

    mutable std::mutex mutex_;
    std::condition_variable received_;
    Values defaults_, fetched_, active_;
    FetchInfo lastFetch_;
    std::chrono::seconds defaultCacheAge_ = std::chrono::hours(12);
    std::vector<Done> awaitingFetch_;         ///< Fetches asked for together share one transfer.
    std::unique_ptr<HttpTransfer> transfer_;  ///< Last, so that its thread stops before the rest goes.
};

}  // namespace courier
