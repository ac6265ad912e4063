#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace courier {

class WheelCollider;

/// Moves its node by forces, shaped by the solid colliders on and below it. Writing the node's transform teleports it.
/// However fast it goes it passes through nothing.
class RigidBody : public Component {
public:
    enum class Push { Force, Acceleration, Impulse };

    static constexpr float kGravity = 9.81f;

    float mass = 1;
    bool isKinematic = false;  ///< Follows its node and is moved by nothing.
    Vec3 centerOfMass{0};      ///< In the node's space.
    /// Metres, about the node's own axes: the inertia about each is the mass times the square of this.
    Vec3 gyrationRadius{0.4f};
    float angularDrag = 0.05f;  ///< Share of the spin lost per second.
    float friction = 0.5f;      ///< Of its colliders against whatever they touch.
    float bounciness = 0;
    bool interpolate = false;  ///< Between steps its node glides, a step behind, rather than jumps.

    Vec3 Velocity() const { return velocity_; }
    void SetVelocity(const Vec3& velocity) { velocity_ = velocity; }
    Vec3 AngularVelocity() const { return angularVelocity_; }  ///< Radians per second.
    void SetAngularVelocity(const Vec3& velocity) { angularVelocity_ = velocity; }
    /// Teleports the body and its node.
    void SetPose(const Vec3& position, const Quat& rotation);
    /// Forces and accelerations last for the coming step; an impulse acts at once.
    void AddForce(const Vec3& force, Push push = Push::Force);
    void AddTorque(const Vec3& torque, Push push = Push::Force);
    /// Zeroes both velocities, and lets nothing move the body in the coming step. Contacts are still reported.
    void HoldStill();

private:
    friend class Dynamics;
    friend class Physics;
    friend class WheelCollider;

    int CreationRank() const override { return kEngineRank; }
    void OnEnable() override;
    void OnDisable() override;

    void TakeWrittenPose();
    void ShowPose(float blend);
    void Accelerate(float dt);
    void StopWheels();
    void FinishStep();

    Vec3 WorldCenter() const { return position_ + rotation_ * centerOfMass; }
    Vec3 Inertia() const { return mass * gyrationRadius * gyrationRadius; }
    Vec3 SpinFrom(const Vec3& angularImpulse) const;
    /// `arm` leads from the centre of mass to the point in question.
    Vec3 VelocityAt(const Vec3& arm) const { return velocity_ + glm::cross(angularVelocity_, arm); }
    void ApplyImpulse(const Vec3& impulse, const Vec3& arm);
    /// The speed that the point gains in that direction from one newton-second.
    float YieldAt(const Vec3& arm, const Vec3& direction) const;

    Vec3 position_{0}, previousPosition_{0};
    Quat rotation_ = kNoRotation, previousRotation_ = kNoRotation;
    Vec3 velocity_{0}, angularVelocity_{0};
    Vec3 acceleration_{0}, angularAcceleration_{0};
    bool held_ = false;
    std::optional<uint32_t> shownAt_;  ///< The node's pose version; any other means that someone else wrote it.
    std::vector<WheelCollider*> wheels_;
};

/// Implemented by a component on a RigidBody's node. A contact with an inactive side is dropped without an end.
class ContactListener {
public:
    virtual void OnContactBegin(Collider& /*other*/) {}
    virtual void OnContactEnd(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace courier
