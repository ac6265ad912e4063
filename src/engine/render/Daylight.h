#pragma once

#include "engine/core/Math.h"

/// The one hour of the one day on which the game is played.
namespace courier::Daylight {

/// How far a shadow falls along X and Z for each metre of height. The two are equal so that the shadow of an upright
/// edge runs along the diagonal of the shadow map's texels, and that of a street's roofs along their rows: neither
/// then shows steps.
inline const Vec2 kShadowSlant{0.58f, 0.58f};
inline const Vec3 kToSun = glm::normalize(Vec3(-kShadowSlant.x, 1, -kShadowSlant.y));

/// Metres at which everything has the colour of the sky behind it, and is no longer drawn.
inline constexpr float kHazeDistance = 240;

/// What stands still between these heights is ground: it casts no shadow, and takes those of moving things.
inline constexpr float kLowestGround = -0.1f, kHighestGround = 0.3f;

/// Where a point's shadow falls at height 0, as (x, z).
inline Vec2 ShadowOf(const Vec3& point) {
    return Flat(point) + kShadowSlant * point.y;
}

}  // namespace courier::Daylight
