/*
 * Works out where a collider's shape stands in the world and enters the collider in the physics
 * index while it is enabled. The setters describe the shape in node space. Every question about
 * the world shape or bounds passes through one cached placement, which is redone when the node's
 * pose version differs from the one last seen.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Physics.h"

namespace courier {

Collider& Collider::AsBox(const Vec3& boxCenter, const Vec3& boxSize) {
    shape = Shape::Box;
    center = boxCenter;
    size = boxSize;
    return *this;
}

Collider& Collider::AsSphere(const Vec3& sphereCenter, float sphereRadius) {
    shape = Shape::Sphere;
    center = sphereCenter;
    radius = sphereRadius;
    return *this;
}

Collider& Collider::AsCapsule(const Vec3& capsuleCenter, float capsuleRadius, float capsuleHeight) {
    shape = Shape::Capsule;
    center = capsuleCenter;
    radius = capsuleRadius;
    height = capsuleHeight;
    return *this;
}

Vec3 Collider::ClosestPoint(const Vec3& point) const {
    const SurfacePoint nearest = WorldShape().NearestTo(point);
    return nearest.distance > 0 ? nearest.point : point;
}

RoundedBox Collider::LocalShape() const {
    if (shape == Shape::Box) return {.center = center, .halfSize = size * 0.5f};
    // The spine is what the two round ends leave of the height: height 2 and radius 0.5 give a
    // half spine of 0.5. A height below twice the radius gives 0, a sphere.
    const float halfSpine = shape == Shape::Capsule ? std::max(height * 0.5f - radius, 0.0f) : 0;
    return {.center = center, .halfSize = kUp * halfSpine, .radius = radius};
}

const RoundedBox& Collider::WorldShape() const {
    FollowNode();
    return worldShape_;
}

const Extent& Collider::WorldBounds() const {
    FollowNode();
    return worldBounds_;
}

void Collider::FollowNode() const {
    const Node& node = GetNode();
    const uint32_t version = node.PoseVersion();
    if (placedAt_ == version) return;
    placedAt_ = version;
    worldShape_ = LocalShape();
    worldShape_.rotation = node.Rotation();
    worldShape_.center = node.Position() + worldShape_.rotation * center;
    worldBounds_ = worldShape_.Bounds();
}

void Collider::OnEnable() {
    // Fields may have changed while the node stood still, which its version would not show.
    placedAt_.reset();
    GetWorld().Use<Physics>().colliders_->Add(*this);
}

void Collider::OnDisable() {
    GetWorld().Use<Physics>().colliders_->Remove(*this);
}

}  // namespace courier
