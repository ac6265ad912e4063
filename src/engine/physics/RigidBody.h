#pragma once

#include "engine/physics/Collider.h"

namespace courier {

/// Moves its node by forces, shaped by the solid colliders on and below it. Writing the node's transform teleports it.
class RigidBody : public Component {
public:
    enum class Push { Force, Acceleration, Impulse };

    float mass = 1;
    bool isKinematic = false;  ///< Follows its node and is moved by nothing.

    Vec3 Velocity() const;
    void SetVelocity(const Vec3& velocity);
    Vec3 AngularVelocity() const;  ///< Radians per second.
    void SetAngularVelocity(const Vec3& velocity);
    /// Teleports the body and its node.
    void SetPose(const Vec3& position, const Quat& rotation);
    void AddForce(const Vec3& force, Push push = Push::Force);
    void AddTorque(const Vec3& torque, Push push = Push::Force);
};

/// Implemented by a component on a RigidBody's node.
class ContactListener {
public:
    virtual void OnContactBegin(Collider& /*other*/) {}
    virtual void OnContactEnd(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace courier
