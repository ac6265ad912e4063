#pragma once

#include "engine/core/Math.h"

namespace courier {

/// How fast something moves over the ground, told from where it is in each frame.
class MeasuredSpeed {
public:
    static constexpr float kTop = 16;  ///< m/s. Anything faster was a teleport.

    /// In m/s, smoothed.
    float Update(const Vec3& position, float dt) {
        constexpr float kSmoothing = 8;
        const float moved = glm::length(Flat(position - lastPosition_));
        if (moved < 2 * kTop * dt) speed_ = Lerp(speed_, std::min(moved / dt, kTop), SmoothingFactor(kSmoothing, dt));
        lastPosition_ = position;
        return speed_;
    }

private:
    Vec3 lastPosition_{0};
    float speed_ = 0;
};

}  // namespace courier
