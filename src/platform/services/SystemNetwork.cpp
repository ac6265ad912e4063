/*
 * Tells whether the machine has a network by looking at its interfaces, and turns each GET into a
 * background transfer that the caller polls. The reachability answer is cached between looks,
 * while every request owns its transfer and a mutex for the result.
 */
#include "platform/services/SystemNetwork.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <mutex>

namespace courier {
namespace {

/// The game asks in every frame, and listing the interfaces is not free.
constexpr std::chrono::milliseconds kLookInterval{500};

bool AnyInterfaceIsUp() {
    ifaddrs* all = nullptr;
    if (getifaddrs(&all) != 0) return true;  // Not knowing is no reason to stop the game.
    bool up = false;
    for (const ifaddrs* entry = all; entry && !up; entry = entry->ifa_next) {
        // An interface may have no address at all, so the pointer is checked first.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        up = (family == AF_INET || family == AF_INET6) &&
             (entry->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
    }
    freeifaddrs(all);
    return up;
}

class TransferRequest final : public WebRequest {
public:
    explicit TransferRequest(const std::string& url)
        : transfer_(url, {}, [this](HttpResult result) {
              const std::lock_guard lock(mutex_);
              result_ = std::move(result);
          }) {}

    std::optional<HttpResult> Result() const override {
        const std::lock_guard lock(mutex_);
        return result_;
    }

private:
    mutable std::mutex mutex_;
    std::optional<HttpResult> result_;
    // Declared last: its thread may answer as soon as it is constructed, when the mutex and result
    // must already exist, and it is joined before they are destroyed.
    HttpTransfer transfer_;
};

}  // namespace

SystemNetwork::SystemNetwork(std::string onlyUrl) : onlyUrl_(std::move(onlyUrl)), loopback_(IsLoopbackUrl(onlyUrl_)) {}

bool SystemNetwork::IsReachable() {
    if (const auto now = std::chrono::steady_clock::now(); now >= nextLook_) {
        nextLook_ = now + kLookInterval;
        // AnyInterfaceIsUp ignores loopback interfaces, so a loopback address has to be let
        // through here.
        reachable_ = loopback_ || AnyInterfaceIsUp();
    }
    return reachable_;
}

std::unique_ptr<WebRequest> SystemNetwork::Get(const std::string& url) {
    return std::make_unique<TransferRequest>(onlyUrl_.empty() ? url : onlyUrl_);
}

}  // namespace courier
