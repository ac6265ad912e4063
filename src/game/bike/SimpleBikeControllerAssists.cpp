/*
 * Adds the forces and torques that keep the bike ridable: a push towards the ground, a shove over
 * kerbs and when pulling away, and a spring with damping that holds it upright. They run after
 * driving and steering in the physics step and rely on its fresh speed and wheel contact. On the
 * ground, upright means along the smoothed ground normal; in the air it means the world's up.
 */
#include "engine/physics/WheelCollider.h"
#include "game/bike/SimpleBikeController.h"

namespace courier {
namespace {

constexpr float kPullAwaySpeed = 1.25f, kPullAwayShare = 0.35f;
constexpr float kWobblySpeed = 0.75f, kWobblyBoost = 1.1f;  ///< Below this speed the bike is held up more firmly.
constexpr float kGroundNormalBlend = 0.2f;                  ///< Per physics step.

}  // namespace

void SimpleBikeController::ApplyDownforce() {
    if (!grounded) return;
    // At half the top speed with full steering and a turn multiplier of 0.5, this is 0.5 × 1.5, or
    // 0.75 of the extra downforce.
    const float downforce = SpeedRatio() * extraDownforce * (1 + std::abs(steerInput_) * turnDownforceMultiplier);
    rb_->AddForce(-kUp * downforce, RigidBody::Push::Acceleration);
}

void SimpleBikeController::ApplyStepAssist() {
    const float speed = std::abs(currentSpeed_);
    if (!Touches(frontWheelCollider) || !rearWheelCollider) return;
    if (speed > stepAssistSpeed || std::abs(moveInput_) < kDeadZone || braking_) return;

    // A rear wheel in the air gets the full shove. With both wheels down it is 0.35 of it, and
    // only below 1.25 m/s.
    const float share = !Touches(rearWheelCollider) ? 1 : speed < kPullAwaySpeed ? kPullAwayShare : 0;
    rb_->AddForce(GetNode().Forward() * std::copysign(share * stepAssistForce, moveInput_));
}

void SimpleBikeController::ApplyUprightAssist() {
    const Node& node = GetNode();
    const Vec3 spin = rb_->AngularVelocity();
    if (!grounded) {
        // The cross product is the axis that turns the bike upright, and its length is the sine of
        // the tilt: 0.5 at 30 degrees.
        const Vec3 torque = uprightStrength * glm::cross(node.Up(), kUp) - uprightDamping * spin;
        rb_->AddTorque(torque * airborneUprightMultiplier, RigidBody::Push::Acceleration);
        return;
    }

    // Roll counts in full and pitch in part; yaw is left to the tyres.
    const Vec3 forward = node.Forward(), right = node.Right();
    const auto rollAndPitch = [&](const Vec3& turn, float pitchShare) {
        return forward * glm::dot(turn, forward) + right * (glm::dot(turn, right) * pitchShare);
    };
    const float strength = uprightStrength * (std::abs(currentSpeed_) < kWobblySpeed ? kWobblyBoost : 1);
    const Vec3 tilt = glm::cross(node.Up(), GetGroundedUpDirection());
    rb_->AddTorque(strength * rollAndPitch(tilt, groundedPitchUprightMultiplier) -
                       uprightDamping * rollAndPitch(spin, groundedPitchDampingMultiplier),
                   RigidBody::Push::Acceleration);
}

Vec3 SimpleBikeController::GetGroundedUpDirection() {
    Vec3 normals(0);
    for (const WheelCollider* wheel : {frontWheelCollider.Get(), rearWheelCollider.Get()}) {
        if (Touches(wheel)) normals += wheel->GroundContact()->normal;
    }
    // At 0.2 a step, about a third of a sudden change of slope is left after five steps, so an
    // edge does not jerk the bike. The caller has made sure that a wheel touches.
    lastGroundedUp_ = Slerp(lastGroundedUp_, Normalized(normals), kGroundNormalBlend);
    return Normalized(lastGroundedUp_);
}

}  // namespace courier
