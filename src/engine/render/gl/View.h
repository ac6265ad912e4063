#pragma once

#include <array>

#include "engine/core/Math.h"

namespace courier {
class Camera;
}

namespace courier::gl {

struct Bounds {
    Vec3 lowest{1e30f}, highest{-1e30f};

    Vec3 Center() const { return (lowest + highest) * 0.5f; }
    void Include(const Vec3& point) {
        lowest = glm::min(lowest, point);
        highest = glm::max(highest, point);
    }
    Bounds Transformed(const Mat4& matrix) const;
    /// Where the shadow of the contents may fall at height 0.
    Rect Shadow() const;
};

/// What a camera sees in one frame.
class View {
public:
    /// `widening` takes in that much more than the camera does, each way.
    View(const Camera& camera, Size2 screenSize, float widening = 1);

    /// Within the picture, and not lost in the haze.
    bool Sees(const Bounds& bounds) const;
    float DistanceTo(const Bounds& bounds) const {
        return glm::distance(eye, glm::clamp(eye, bounds.lowest, bounds.highest));
    }

    Vec3 eye;
    /// From offsets from the eye, which stay exact where positions far from the origin would not.
    Mat4 toClip;
    float pixelAngle;  ///< Radians across a pixel in the middle of the screen.

private:
    std::array<Vec3, 4> sides_;  ///< Inward normals.
};

}  // namespace courier::gl
