#pragma once

#include "platform/services/Network.h"

namespace courier {

/// The operating system's network.
class SystemNetwork final : public Network {
public:
    /// If `onlyUrl` is given, every request goes there instead, and a loopback address counts as a network.
    explicit SystemNetwork(std::string onlyUrl = "");

    bool IsReachable() override;
    std::unique_ptr<WebRequest> Get(const std::string& url) override;

private:
    const std::string onlyUrl_;
    const bool loopback_;
    bool reachable_ = false;
    std::chrono::steady_clock::time_point nextLook_;
};

}  // namespace courier
