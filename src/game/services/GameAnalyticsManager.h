#pragma once

#include "engine/core/Component.h"

namespace courier {

/// Marks the game-analytics service's place in the scene. The reports themselves go through AnalyticsManager.
class GameAnalyticsManager : public Component {
public:
    static inline Ref<GameAnalyticsManager> instance;

private:
    void OnCreate() override {
        if (!instance) instance = this;
    }
};

}  // namespace courier
