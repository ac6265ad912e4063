#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace courier {

/// Runs a pulse along a row of arrows, stretching one at a time. All times are scaled seconds.
class RoadArrowWaveEfficient : public Component {
public:
    bool autoCollectChildren = true;
    std::vector<Ref<Node>> arrows;
    float zBoostMultiplier = 1.5f;
    float pulseDuration = 0.25f;
    float stepDelay = 0.06f;  ///< Between two arrows.
    float loopDelay = 0.15f;  ///< Between the last arrow and the first.

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void RestoreScales();
    void AdvancePulse(float dt);
    void EndPulse();

    std::vector<Vec3> baseScales_;
    size_t index_ = 0;
    float timer_ = 0, wait_ = 0;
    bool pulsing_ = false;
};

}  // namespace courier
