#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "platform/ads/AdProvider.h"

namespace courier {

/// The current World's provider. Throws std::logic_error if the scene gave it none.
AdProvider& Ads();

/// Carries the provider's answers to the main thread. A callback on the provider's thread holds a copy of this and
/// leaves its component alone, since the component may be destroyed at any moment.
class AdRelay {
public:
    explicit AdRelay(const Object& owner) : provider_(&Ads()), ownerAlive_(owner.Lifeline()) {}

    /// From any thread: runs the action in a later frame, unless it is empty or the owner is gone by then.
    void Deliver(AdCallback action) const;

private:
    AdProvider* provider_;
    std::shared_ptr<const bool> ownerAlive_;
};

inline void RunIfSet(const AdCallback& callback) {
    if (callback) callback();
}

/// One callback that runs both; either may be empty.
AdCallback Then(AdCallback first, AdCallback second);

/// Development builds ask for the test unit, so that they never earn or cost anything.
std::string UnitInUse(const char* testUnit, const std::string& releaseUnit);

}  // namespace courier
