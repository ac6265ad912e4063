/*
 * Sets up the projection for a frame and culls boxes against it. The constructor takes the eye,
 * the matrix and four side planes from the camera once, so a View does not follow a camera that
 * moves later. The matrix and the planes both work on offsets from the eye.
 */
#include "engine/render/gl/View.h"

#include "engine/render/Camera.h"
#include "engine/render/Daylight.h"

namespace courier::gl {
namespace {

constexpr float kFarPlane = 1000;  ///< Beyond the clouds.

}  // namespace

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = (highest - lowest) * 0.5f;
    // Absolute columns add up the farthest that any corner gets along each axis: half sides of 1
    // and 1, turned by 45 degrees in their plane, reach 1.41.
    const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
}

Rect Bounds::Shadow() const {
    return {Daylight::ShadowOf(lowest), Daylight::ShadowOf(highest)};
}

View::View(const Camera& camera, Size2 screenSize, float widening) : eye(camera.GetNode().Position()) {
    const float halfHeight = std::tan(glm::radians(camera.fieldOfView) / 2) * widening;
    const float halfWidth = halfHeight * float(screenSize.x) / float(screenSize.y);
    pixelAngle = 2 * halfHeight / float(screenSize.y);
    const float depthRange = kFarPlane - camera.nearPlane;
    Mat4 lens(0);
    lens[0][0] = 1 / halfWidth;
    lens[1][1] = 1 / halfHeight;
    lens[2][2] = (kFarPlane + camera.nearPlane) / depthRange;
    lens[3][2] = -2 * kFarPlane * camera.nearPlane / depthRange;
    lens[2][3] = 1;

    const Quat rotation = camera.GetNode().Rotation();
    toClip = lens * Compose(Vec3(0), glm::conjugate(rotation));
    // In camera space, x + halfWidth * z >= 0 is the inner side of the first plane. Behind the
    // eye, opposite planes cannot both hold, so no near plane is needed.
    sides_ = {Vec3(1, 0, halfWidth), Vec3(-1, 0, halfWidth), Vec3(0, 1, halfHeight), Vec3(0, -1, halfHeight)};
    for (Vec3& side : sides_) side = rotation * side;
}

bool View::Sees(const Bounds& bounds) const {
    const Vec3 center = bounds.Center() - eye;
    const Vec3 half = (bounds.highest - bounds.lowest) * 0.5f;
    const auto reachesInside = [&](const Vec3& side) {
        // Tests the box's innermost corner. Only the sign counts, so the normals need not have
        // unit length.
        return glm::dot(side, center) + glm::dot(glm::abs(side), half) >= 0;
    };
    return std::ranges::all_of(sides_, reachesInside) && DistanceTo(bounds) < Daylight::kHazeDistance;
}

}  // namespace courier::gl
