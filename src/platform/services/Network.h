#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "platform/services/HttpTransfer.h"

namespace courier {

/// A GET whose body is not kept. Dropping it abandons the request.
class WebRequest {
public:
    virtual ~WebRequest() = default;

    /// Empty until the request has ended.
    virtual std::optional<HttpResult> Result() const = 0;
};

/// The device's network. Main thread only.
class Network {
public:
    virtual ~Network() = default;

    /// The device's own word; no request is made.
    virtual bool IsReachable() = 0;
    virtual std::unique_ptr<WebRequest> Get(const std::string& url) = 0;
};

/// A World that was given no Network is offline.
inline bool IsNetworkReachable(const World& world) {
    Network* network = world.Find<Network>();
    return network && network->IsReachable();
}

}  // namespace courier
