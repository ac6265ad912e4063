#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace courier {

/// An axis-aligned volume, by its lowest and highest corner.
struct Extent {
    Vec3 min{0};
    Vec3 max{0};

    bool Overlaps(const Extent& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.z <= o.max.z && o.min.z <= max.z && min.y <= o.max.y &&
               o.min.y <= max.y;
    }
    Extent Grown(float margin) const { return {min - margin, max + margin}; }
    /// All that it covers while it makes that move.
    Extent Swept(const Vec3& move) const { return {glm::min(min, min + move), glm::max(max, max + move)}; }
};

/// The place on a shape's surface that is nearest to something.
struct SurfacePoint {
    Vec3 point{0};
    Vec3 normal{0};      ///< Out of the shape.
    float distance = 0;  ///< Negative inside; for a sweep, the way travelled.
};

/// Everything within `radius` of a box. Boxes, spheres and capsules are all of this kind, and their distances are
/// exact even on a slab the size of the town, where a general convex solver is off by centimetres.
struct RoundedBox {
    Vec3 center{0};
    Quat rotation = kNoRotation;
    Vec3 halfSize{0};
    float radius = 0;

    Extent Bounds() const;
    SurfacePoint NearestTo(const Vec3& point) const;
    /// With the gap between the two as the distance. Exact for shapes that stand upright, and close for others.
    SurfacePoint NearestTo(const RoundedBox& other) const;
    /// Where a ball that rolls along the ray first touches; at distance 0 if it touches from the start.
    std::optional<SurfacePoint> Sweep(const Ray& ray, float ballRadius, float length) const;

private:
    Vec3 NearestInCore(const Vec3& point) const;
};

}  // namespace courier
