/*
 * Turns the stored throttle, steering and brake inputs into wheel torques, steering angle and tyre
 * grip on each physics step. The order of the step matters: wheel contact is found first, driving
 * refreshes the speed that the later parts read, and steering sets the angle on which the grip
 * release depends. With the controls off, none of that runs and the bike is only held in place.
 * Inputs are still stored then, so a throttle that is held acts as soon as the controls return.
 */
#include "game/bike/SimpleBikeController.h"

#include "engine/physics/WheelCollider.h"

namespace courier {
namespace {

constexpr float kWheelMass = 12;
constexpr WheelCollider::Substeps kSubsteps{.speedThreshold = 5, .below = 12, .above = 15};
constexpr float kFrontBrakeShare = 0.35f;
constexpr float kParkingBrakeTorque = 9999;
constexpr float kCreepingSpeed = 0.25f;  ///< Up to here the low-speed helps are at full strength.
constexpr float kRollingBackSpeed = -0.05f;

void SetWheel(WheelCollider* wheel, float brakeTorque) {
    if (!wheel) return;
    wheel->steerAngle = wheel->motorTorque = 0;
    wheel->brakeTorque = brakeTorque;
}

}  // namespace

void SimpleBikeController::OnCreate() {
    rb_ = GetNode().Get<RigidBody>();
    if (rb_) {
        rb_->centerOfMass = centerOfMassOffset;
        rb_->interpolate = true;
    }
    // The poses must be recorded before the first frame moves the visuals, since a reset returns
    // to them.
    RecordBasePoses();
    if (frontWheelCollider) ApplySingleWheelSetup(*frontWheelCollider);
    if (rearWheelCollider) ApplySingleWheelSetup(*rearWheelCollider);
}

void SimpleBikeController::ApplySingleWheelSetup(WheelCollider& wheel) const {
    wheel.radius = wheelRadius;
    wheel.mass = kWheelMass;
    wheel.suspensionDistance = suspensionDistance;
    wheel.suspension = {suspensionSpring, suspensionDamper, suspensionTargetPosition};
    wheel.forwardFriction = {forwardExtremumSlip, forwardExtremumValue, forwardAsymptoteSlip, forwardAsymptoteValue,
                             forwardStiffness};
    wheel.sidewaysFriction = {sidewaysExtremumSlip, sidewaysExtremumValue, sidewaysAsymptoteSlip,
                              sidewaysAsymptoteValue, sidewaysStiffness};
    wheel.substeps = kSubsteps;
}

float SimpleBikeController::CurrentSpeed() {
    // Only the forward part counts, so sliding sideways or falling reads as no speed. Without a
    // body the last value stays.
    if (rb_) currentSpeed_ = glm::dot(rb_->Velocity(), GetNode().Forward());
    return currentSpeed_;
}

void SimpleBikeController::ResetBikeState() {
    moveInput_ = steerInput_ = currentSpeed_ = currentMotorTorque_ = currentSteerAngle_ = 0;
    braking_ = false;
    // This frees the brakes too; if the controls are off, the next physics step parks the bike
    // again.
    SetWheel(frontWheelCollider, 0);
    SetWheel(rearWheelCollider, 0);
    if (rb_) {
        rb_->SetVelocity(Vec3(0));
        rb_->SetAngularVelocity(Vec3(0));
    }
    RestoreBasePoses();
    // The low-speed turn release may have left the front tyre with less grip.
    if (frontWheelCollider) frontWheelCollider->sidewaysFriction.stiffness = sidewaysStiffness;
    StopEngineAudio();
}

void SimpleBikeController::OnPhysicsStep() {
    if (!rb_) return;
    grounded = Touches(frontWheelCollider) || Touches(rearWheelCollider);
    // Parking skips the assists as well, which would otherwise push a bike that is being held
    // still.
    if (!controlsEnabled) return Park();
    HandleDrive();
    HandleSteering();
    ApplyLowSpeedTurnRelease();
    ApplyDownforce();
    ApplyStepAssist();
    ApplyUprightAssist();
}

bool SimpleBikeController::Touches(const WheelCollider* wheel) {
    return wheel && wheel->IsGrounded();
}

void SimpleBikeController::Park() {
    currentMotorTorque_ = 0;
    SetWheel(frontWheelCollider, kParkingBrakeTorque);
    SetWheel(rearWheelCollider, kParkingBrakeTorque);
    rb_->HoldStill();
}

// The brake comes before the throttle, and the throttle before coasting. Reverse input first
// brakes a bike that still rolls forwards and drives it backwards only once the speed is down to
// the threshold. Past either top speed, both drive and brake are zero and the bike rolls freely.
void SimpleBikeController::HandleDrive() {
    const float speed = CurrentSpeed();
    const float turning = LowSpeedShare() * std::abs(steerInput_);
    float drive = 0, brake = 0;
    if (braking_) {
        brake = brakeForce * brakeTorqueMultiplier;
    } else if (moveInput_ > kDeadZone) {
        // The boost needs both low speed and steering: with a boost of 1.5, half the low-speed
        // share and full steering multiply the torque by 1.25.
        if (speed < maxSpeed) drive = moveInput_ * motorTorque * Lerp(1.0f, lowSpeedTurnTorqueBoost, turning);
    } else if (moveInput_ >= -kDeadZone) {
        brake = idleBrakeTorque;
    } else if (speed > reverseBrakeThreshold) {
        brake = brakeForce * reverseBrakeMultiplier * brakeTorqueMultiplier;
    } else if (speed > -reverseSpeed) {
        drive = moveInput_ * reverseTorque * Lerp(1.0f, reverseTurnTorqueBoost, turning);
    }

    // Motor torque is eased but brake torque is not, so braking acts at once while the drive fades
    // out. The rate is at least 1, or a tuning of zero would freeze the torque.
    Ease(currentMotorTorque_, drive, std::max(acceleration, 1.0f), Clock::kPhysicsStep);
    if (frontWheelCollider) frontWheelCollider->brakeTorque = kFrontBrakeShare * brake;
    if (rearWheelCollider) {
        rearWheelCollider->motorTorque = currentMotorTorque_;
        rearWheelCollider->brakeTorque = brake;
    }
}

void SimpleBikeController::HandleSteering() {
    if (!frontWheelCollider) return;
    // Squaring keeps most of the lock at middling speeds: at half the top speed only a quarter of
    // the reduction applies.
    const float lock = Lerp(maxSteerAngle, minSteerAngleAtMaxSpeed, SpeedRatio() * SpeedRatio());
    Ease(currentSteerAngle_, steerInput_ * lock, turnSmoothness, Clock::kPhysicsStep);
    frontWheelCollider->steerAngle = currentSteerAngle_;
}

void SimpleBikeController::ApplyLowSpeedTurnRelease() {
    if (!frontWheelCollider) return;
    const bool reversing = currentSpeed_ < kRollingBackSpeed || moveInput_ < -kDeadZone;
    const float grip = reversing ? reverseFrontSidewaysGrip : lowSpeedFrontSidewaysGrip;
    // In the air the release is zero, which gives the front tyre its tuned grip back before it
    // lands.
    const float release = grounded ? LowSpeedShare() * std::abs(SteerShare()) : 0;
    frontWheelCollider->sidewaysFriction.stiffness = Lerp(1.0f, grip, release) * sidewaysStiffness;
}

float SimpleBikeController::SpeedRatio() const {
    return InverseLerp(0, maxSpeed, std::abs(currentSpeed_));
}

float SimpleBikeController::LowSpeedShare() const {
    // With an assist speed of 4.25, the share is 1 up to 0.25 m/s, 0.5 at 2.25 and 0 from 4.25 on.
    return 1 - InverseLerp(kCreepingSpeed, lowSpeedTurnAssistSpeed, std::abs(currentSpeed_));
}

float SimpleBikeController::SteerShare() const {
    // A lock near zero would make the division blow up, so it counts as not steering.
    return maxSteerAngle > kLeastSteerAngle ? std::clamp(currentSteerAngle_ / maxSteerAngle, -1.0f, 1.0f) : 0;
}

}  // namespace courier
