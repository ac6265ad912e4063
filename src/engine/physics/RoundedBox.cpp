#include "engine/physics/RoundedBox.h"

namespace courier {
namespace {

constexpr float kTouching = 2e-4f;  ///< Metres; a few times the rounding of a position at the town's edge.
constexpr int kMostApproaches = 24;
constexpr int kMostProjections = 12;

int LargestAxis(const Vec3& v) {
    return v.y >= v.x && v.y >= v.z ? 1 : v.x >= v.z ? 0 : 2;
}

}  // namespace

Extent RoundedBox::Bounds() const {
    const Vec3 reach = glm::abs(rotation * kRight) * halfSize.x + glm::abs(rotation * kUp) * halfSize.y +
                       glm::abs(rotation * kForward) * halfSize.z + radius;
    return {center - reach, center + reach};
}

Vec3 RoundedBox::NearestInCore(const Vec3& point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - center);
    return point + rotation * (glm::clamp(local, -halfSize, halfSize) - local);
}

SurfacePoint RoundedBox::NearestTo(const Vec3& point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - center);
    const Vec3 outside = local - glm::clamp(local, -halfSize, halfSize);
    float distance = glm::length(outside);
    Vec3 normal(0);
    if (distance > 0) {
        normal = outside / distance;
    } else {
        const Vec3 beyond = glm::abs(local) - halfSize;
        const int face = LargestAxis(beyond);
        normal[face] = local[face] < 0 ? -1 : 1;
        distance = beyond[face];
    }
    normal = rotation * normal;
    distance -= radius;
    return {point - normal * distance, normal, distance};
}

SurfacePoint RoundedBox::NearestTo(const RoundedBox& other) const {
    // Stepping to and fro between two convex shapes closes in on their nearest points.
    Vec3 onOther = other.center;
    for (int i = 0; i < kMostProjections; ++i) {
        const Vec3 next = other.NearestInCore(NearestInCore(onOther));
        const bool settled = LengthSquared(next - onOther) < kTouching * kTouching;
        onOther = next;
        if (settled) break;
    }
    SurfacePoint nearest = NearestTo(onOther);
    nearest.distance -= other.radius;
    return nearest;
}

std::optional<SurfacePoint> RoundedBox::Sweep(const Ray& ray, float ballRadius, float length) const {
    // The shape lies wholly behind the plane that touches its nearest point, so the ball can safely roll up to that.
    float travelled = 0;
    for (int i = 0; i < kMostApproaches && travelled <= length; ++i) {
        const SurfacePoint nearest = NearestTo(ray.origin + ray.direction * travelled);
        const float gap = nearest.distance - ballRadius;
        if (gap < kTouching) return SurfacePoint{nearest.point, nearest.normal, travelled};
        const float closing = -glm::dot(nearest.normal, ray.direction);
        if (closing <= 0) break;
        travelled += gap / closing;
    }
    return std::nullopt;
}

}  // namespace courier
