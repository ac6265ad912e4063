#pragma once

#include "engine/core/Component.h"
#include "engine/physics/RoundedBox.h"

namespace courier {

class RigidBody;

/// A shape at its node, on its node's layer. On or below a RigidBody it is a part of that body; otherwise it is an
/// obstacle that follows its node. The node's scale is not applied. Its fields are set before it is enabled.
class Collider : public Component {
public:
    enum class Shape { Box, Sphere, Capsule };

    Shape shape = Shape::Box;
    Vec3 center{0};
    Vec3 size{1};         ///< A box's whole extents.
    float radius = 0.5f;  ///< Sphere and capsule.
    float height = 2;     ///< A capsule's whole height, along Y.
    /// Blocks nothing, and reports characters and rigid bodies to the TriggerListeners on its node.
    /// May also be set in an OnCreate hook.
    bool isTrigger = false;
    bool isStatic = false;  ///< Never moves, so it costs nothing from step to step.

    Collider& AsBox(const Vec3& boxCenter, const Vec3& boxSize);
    Collider& AsSphere(const Vec3& sphereCenter, float sphereRadius);
    Collider& AsCapsule(const Vec3& capsuleCenter, float capsuleRadius, float capsuleHeight);

    bool HasTag(std::string_view tag) const { return GetNode().tag == tag; }
    /// The nearest point of the shape, or `point` itself if it lies inside.
    Vec3 ClosestPoint(const Vec3& point) const;

    /// The shape in its node's space.
    RoundedBox LocalShape() const;
    /// The shape, and the space that it takes up, where its node stands now.
    const RoundedBox& WorldShape() const;
    const Extent& WorldBounds() const;
    /// The body that it is a part of, if any.
    RigidBody* Body() const { return body_; }

protected:
    int CreationRank() const override { return kEngineRank; }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ColliderIndex;

    void FollowNode() const;

    Ref<RigidBody> body_;
    mutable RoundedBox worldShape_;
    mutable Extent worldBounds_;
    mutable std::optional<uint32_t> placedAt_;  ///< The node's pose version.
};

/// Implemented by a component on a trigger's node. Overlaps are compared once per physics step, exits before
/// enters, with a stay for every pair. A pair with an inactive side is dropped without an exit.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

}  // namespace courier
