#pragma once

#include "engine/core/Math.h"

// Geometry on the ground seen from above, or on the screen.
namespace courier {

/// A quarter turn clockwise.
inline Vec2 RightOf(Vec2 direction) {
    return {direction.y, -direction.x};
}

inline Vec2 NearestOnSegment(Vec2 point, Vec2 a, Vec2 b) {
    return a == b ? a : Lerp(a, b, glm::dot(point - a, b - a) / LengthSquared(b - a));
}

}  // namespace courier
