#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/physics/RoundedBox.h"

namespace courier {

class RigidBody;

/// A tyre's grip, as force per load, by how much it slips: up to a peak, then down to a level that it keeps.
struct FrictionCurve {
    float extremumSlip = 0.4f, extremumValue = 1;
    float asymptoteSlip = 0.8f, asymptoteValue = 0.5f;
    float stiffness = 1;  ///< A factor on the whole curve.

    float GripAt(float slip) const;
};

/// A sprung wheel that carries and drives the RigidBody on or above its node. The node marks the axle when the body
/// rests on level ground. The wheel feels the ground with one ray, and blocks nothing.
class WheelCollider : public Component {
public:
    struct Spring {
        float spring = 30000;         ///< N/m.
        float damper = 3000;          ///< N·s/m.
        float targetPosition = 0.5f;  ///< Where it rests in its travel: 0 is fully extended, 1 fully compressed.
    };
    /// Into how many parts a physics step is cut.
    struct Substeps {
        float speedThreshold = 5;
        int below = 1, above = 1;

        int At(float speed) const { return speed < speedThreshold ? below : above; }
    };

    float radius = 0.35f;
    float mass = 20;
    float suspensionDistance = 0.2f;
    Spring suspension;
    FrictionCurve forwardFriction, sidewaysFriction;
    Substeps substeps;

    float motorTorque = 0;  ///< N·m; positive drives forwards.
    float brakeTorque = 0;
    float steerAngle = 0;

    bool IsGrounded() const { return ground_.has_value(); }
    /// As of the last physics step.
    const std::optional<SurfacePoint>& GroundContact() const { return ground_; }
    /// The middle of the wheel, wherever the suspension has it.
    Vec3 WheelPosition() const { return GetNode().Position() + GetNode().Up() * lift_; }
    /// Revolutions per minute, positive forwards.
    float Rpm() const { return spin_ * 30 / kPi; }

private:
    friend class RigidBody;

    int CreationRank() const override { return kEngineRank; }
    void OnEnable() override;
    void OnDisable() override;

    void FindGround();
    void Roll(float dt);
    float SuspensionLoad() const;
    float SpinInertia() const { return 0.5f * mass * radius * radius; }

    Ref<RigidBody> body_;
    std::optional<SurfacePoint> ground_;
    float lift_ = 0;  ///< Metres above the resting place.
    float spin_ = 0;  ///< Radians per second.

    // The contact patch, fixed for the length of a step.
    float squeeze_ = 0;  ///< Like the lift, but going on past the end of the travel.
    Vec3 arm_{0}, along_{0}, across_{0};
    float yieldAlong_ = 0, yieldAcross_ = 0;
};

}  // namespace courier
