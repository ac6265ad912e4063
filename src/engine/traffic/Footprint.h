#pragma once

#include "engine/core/Plane.h"

namespace courier {

/// The rectangle that something covers on the road, seen from above.
struct Footprint {
    Vec2 center{0};
    Vec2 heading{0, 1};
    Vec2 halfSize{0};  ///< Across and along.

    /// 0 inside it.
    float DistanceTo(Vec2 point) const {
        const Vec2 local(glm::dot(point - center, RightOf(heading)), glm::dot(point - center, heading));
        return glm::length(glm::max(glm::abs(local) - halfSize, 0.0f));
    }
};

}  // namespace courier
