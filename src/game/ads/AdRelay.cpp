/*
 * Hands ad callbacks to the main thread, and helps to find the provider, chain callbacks and
 * choose an ad unit.
 */
#include "game/ads/AdRelay.h"

#include <stdexcept>

#include "engine/core/World.h"
#include "platform/Application.h"

namespace courier {

AdProvider& Ads() {
    AdProvider* provider = World::Current().Find<AdProvider>();
    if (!provider) throw std::logic_error("the World has no ad provider");
    return *provider;
}

void AdRelay::Deliver(AdCallback action) const {
    if (!action) return;
    // The lambda copies the lifeline instead of capturing this, as the relay may be gone by the
    // time it runs. The flag is read then, not now.
    provider_->RunOnMainThread([alive = ownerAlive_, action = std::move(action)] {
        if (*alive) action();
    });
}

AdCallback Then(AdCallback first, AdCallback second) {
    return [first = std::move(first), second = std::move(second)] {
        RunIfSet(first);
        RunIfSet(second);
    };
}

std::string UnitInUse(const char* testUnit, const std::string& releaseUnit) {
    return World::Current().Use<Application>().isDevelopmentBuild ? testUnit : releaseUnit;
}

}  // namespace courier
