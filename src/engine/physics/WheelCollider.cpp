#include "engine/physics/WheelCollider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace courier {
namespace {

constexpr float kSlowestRolling = 0.5f;  ///< m/s. Slip is measured against the rolling speed, but never less than this.
constexpr float kSteepestGround = 0.3f;  ///< The upward share of its normal; anything steeper is a wall.

/// The impulse with which a tyre answers a slide, which is never more than would end the slide.
float GripImpulse(const FrictionCurve& curve, float slide, float rollingSpeed, float loadImpulse, float yield) {
    const float slip = std::abs(slide) / std::max(rollingSpeed, kSlowestRolling);
    return -std::copysign(std::min(curve.GripAt(slip) * loadImpulse, std::abs(slide) / yield), slide);
}

}  // namespace

float FrictionCurve::GripAt(float slip) const {
    if (slip >= extremumSlip) {
        return stiffness *
               Lerp(extremumValue, asymptoteValue, SmoothStep(InverseLerp(extremumSlip, asymptoteSlip, slip)));
    }
    const float share = slip / extremumSlip;
    return stiffness * extremumValue * share * (2 - share);
}

void WheelCollider::OnEnable() {
    body_ = GetNode().GetInParents<RigidBody>();
    if (body_) body_->wheels_.push_back(this);
}

void WheelCollider::OnDisable() {
    if (body_) std::erase(body_->wheels_, this);
    ground_.reset();
}

void WheelCollider::FindGround() {
    const Node& node = GetNode();
    const Vec3 up = node.Up();
    const float highest = suspensionDistance * (1 - suspension.targetPosition);
    const Ray ray{node.Position() + up * highest, -up};

    ground_.reset();
    Physics& physics = GetWorld().Use<Physics>();
    for (const CastHit& hit : physics.SphereCastAll(ray, 0, suspensionDistance + radius, ~physics.castOnlyLayers)) {
        if (hit.collider->Body() == body_ || hit.distance == 0 || hit.normal.y < kSteepestGround) continue;
        if (!ground_ || hit.distance < ground_->distance) ground_ = {hit.point, hit.normal, hit.distance};
    }
    if (!ground_) {
        lift_ = highest - suspensionDistance;
        return;
    }

    squeeze_ = highest + radius - ground_->distance;
    lift_ = std::min(squeeze_, highest);
    arm_ = ground_->point - body_->WorldCenter();
    along_ = Normalized(glm::cross(node.Rotation() * AngleAxis(steerAngle, kUp) * kRight, ground_->normal));
    across_ = glm::cross(ground_->normal, along_);
    yieldAlong_ = body_->YieldAt(arm_, along_) + radius * radius / SpinInertia();
    yieldAcross_ = body_->YieldAt(arm_, across_);
}

float WheelCollider::SuspensionLoad() const {
    const float restingLoad = body_->mass * RigidBody::kGravity / float(body_->wheels_.size());
    // The damper feels the body's motion and not the ground's shape, so a kerb is a shove and not a blow.
    const float rising = glm::dot(body_->VelocityAt(arm_), ground_->normal);
    return std::max(restingLoad + suspension.spring * squeeze_ - suspension.damper * rising, 0.0f);
}

void WheelCollider::Roll(float dt) {
    const float inertia = SpinInertia();
    spin_ = MoveTowards(spin_ + motorTorque * dt / inertia, 0, brakeTorque * dt / inertia);
    if (!ground_) return;

    RigidBody& body = *body_;
    const float load = SuspensionLoad() * dt;
    const Vec3 velocity = body.VelocityAt(arm_);
    const float speed = glm::dot(velocity, along_);
    const float drive = GripImpulse(forwardFriction, speed - spin_ * radius, std::abs(speed), load, yieldAlong_);
    const float hold = GripImpulse(sidewaysFriction, glm::dot(velocity, across_), std::abs(speed), load, yieldAcross_);
    body.ApplyImpulse(ground_->normal * load + along_ * drive + across_ * hold, arm_);
    spin_ -= drive * radius / inertia;
}

}  // namespace courier
