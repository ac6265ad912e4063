/*
 * Turns forces, gravity, drag and wheel impulses into a body's velocities, and reconciles its
 * simulated pose with its node's. Accelerate opens a step by adopting a pose written from outside
 * and keeping the current one as the previous; FinishStep closes it by clearing what held for that
 * step alone. The version in shownAt_ tells a foreign write, which teleports the body, from the
 * body's own in ShowPose.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"

namespace courier {

void RigidBody::OnEnable() {
    shownAt_.reset();
    GetWorld().Use<Physics>().bodies_.push_back(this);
}

void RigidBody::OnDisable() {
    std::erase(GetWorld().Use<Physics>().bodies_, this);
}

void RigidBody::SetPose(const Vec3& position, const Quat& rotation) {
    GetNode().SetPose(position, rotation);
    TakeWrittenPose();
}

void RigidBody::AddForce(const Vec3& force, Push push) {
    (push == Push::Impulse ? velocity_ : acceleration_) += push == Push::Acceleration ? force : force / mass;
}

void RigidBody::AddTorque(const Vec3& torque, Push push) {
    // SpinFrom depends on the rotation, so a newly written one has to be adopted first.
    TakeWrittenPose();
    (push == Push::Impulse ? angularVelocity_ : angularAcceleration_) +=
        push == Push::Acceleration ? torque : SpinFrom(torque);
}

void RigidBody::HoldStill() {
    velocity_ = angularVelocity_ = Vec3(0);
    held_ = true;
}

void RigidBody::TakeWrittenPose() {
    const Node& node = GetNode();
    if (shownAt_ == node.PoseVersion()) return;
    shownAt_ = node.PoseVersion();
    position_ = previousPosition_ = node.Position();
    rotation_ = previousRotation_ = node.Rotation();
    StopWheels();  // Or they would kick the body along in its new place.
}

void RigidBody::ShowPose(float blend) {
    TakeWrittenPose();
    if (position_ == previousPosition_ && rotation_ == previousRotation_) return;
    if (interpolate && blend < 1) {
        GetNode().SetPose(Lerp(previousPosition_, position_, blend), Slerp(previousRotation_, rotation_, blend));
    } else {
        GetNode().SetPose(position_, rotation_);
    }
    // Without this, the next TakeWrittenPose would mistake the blended pose for a teleport and
    // overwrite the simulated one.
    shownAt_ = GetNode().PoseVersion();
}

void RigidBody::Accelerate(float dt) {
    TakeWrittenPose();
    previousPosition_ = position_;
    previousRotation_ = rotation_;

    // Tyres are far stiffer than one step can follow, so velocities change in sub-steps while the pose stands.
    int substeps = 1;
    for (WheelCollider* wheel : wheels_) {
        wheel->FindGround();
        substeps = std::max(substeps, wheel->substeps.At(glm::length(velocity_)));
    }
    // Comes after the ground search, so that the wheels of a held or kinematic body still know
    // their contact.
    if (held_ || isKinematic) return StopWheels();
    const float slice = dt / float(substeps);
    for (int i = 0; i < substeps; ++i) {
        velocity_ += (acceleration_ - kUp * kGravity) * slice;
        angularVelocity_ += (angularAcceleration_ - angularVelocity_ * angularDrag) * slice;
        for (WheelCollider* wheel : wheels_) wheel->Roll(slice);
    }
}

void RigidBody::StopWheels() {
    for (WheelCollider* wheel : wheels_) wheel->spin_ = 0;
}

void RigidBody::FinishStep() {
    acceleration_ = angularAcceleration_ = Vec3(0);
    held_ = false;
    ShowPose(1);
}

Vec3 RigidBody::SpinFrom(const Vec3& angularImpulse) const {
    // Inertia is given per body axis, so the impulse is turned into the body's space and back.
    // With mass 1 and gyration radius 0.4 it is 0.16, and an impulse of 0.16 adds 1 rad/s.
    return rotation_ * (glm::conjugate(rotation_) * angularImpulse / Inertia());
}

void RigidBody::ApplyImpulse(const Vec3& impulse, const Vec3& arm) {
    velocity_ += impulse / mass;
    angularVelocity_ += SpinFrom(glm::cross(arm, impulse));
}

float RigidBody::YieldAt(const Vec3& arm, const Vec3& direction) const {
    const Vec3 lever = glm::cross(arm, direction);
    // The first term is the push on the whole body, the second the turning; with no arm only 1 /
    // mass remains.
    return 1 / mass + glm::dot(lever, SpinFrom(lever));
}

}  // namespace courier
