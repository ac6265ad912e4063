#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace courier::Quorvantel::AdMob {

/// Runs a list of actions once the ad provider has started: this is where the preloads begin.
class AdMobInitialization : public Component {
public:
    struct OnInitializedEvent {
        float Delay = 0;  ///< Scaled seconds after the entry before.
        Event<> Action;
    };

    std::vector<OnInitializedEvent> _onInitializedEvents;

private:
    void OnCreate() override;
    Routine OnInitializedRoutine();
};

}  // namespace courier::Quorvantel::AdMob
