/*
 * Turns one rig's recorded input into motion of its CharacterBody. In a frame the ground check
 * comes first, since jumping and falling branch on its result; they settle the vertical speed,
 * GatherSpeed settles the horizontal one, and MoveBody applies both. The horizontal speed is eased
 * from what the body really did, while the vertical speed is kept here from frame to frame.
 */
#include "game/flow/OnFootController.h"

#include "engine/core/World.h"
#include "engine/physics/CharacterBody.h"
#include "engine/physics/Physics.h"
#include "game/flow/RamblekitInputs.h"

namespace courier::Ramblekit {

namespace {

constexpr float kTerminalVelocity = 53;
constexpr float kGroundPress = -2;       // m/s; keeps the feet down on slopes and kerbs.
constexpr float kSpeedTolerance = 0.1f;  // m/s within which the speed snaps to its target.
constexpr float kLeastLookSquared = 0.01f;

}  // namespace

void OnFootController::OnFirstFrame() {
    body_ = GetNode().Get<CharacterBody>();
    input_ = GetNode().Get<RamblekitInputs>();
    jumpTimeoutDelta_ = JumpTimeout;
    fallTimeoutDelta_ = FallTimeout;
}

void OnFootController::ResetMotion() {
    speed_ = verticalVelocity_ = 0;
}

void OnFootController::CheckGround() {
    const Vec3 center = GetNode().Position() - kUp * GroundedOffset;
    Grounded = GetWorld().Use<Physics>().CheckSphere(center, GroundedRadius, GroundLayers, Triggers::Ignore);
}

OnFootController::Footing OnFootController::JumpAndFall() {
    const float dt = GetClock().Delta();
    Footing footing = Grounded ? Footing::Standing : Footing::Airborne;
    if (Grounded) {
        fallTimeoutDelta_ = FallTimeout;
        // Without this reset, gravity would keep adding to the downward speed while the rig
        // stands.
        if (verticalVelocity_ < 0) verticalVelocity_ = kGroundPress;
        if (input_->jump && jumpTimeoutDelta_ <= 0) {
            // From v² = 2gh: a height of 1.2 with gravity −15 gives √36, a take-off speed of 6.
            verticalVelocity_ = std::sqrt(JumpHeight * -2 * Gravity);
            footing = Footing::TakingOff;
        }
        if (jumpTimeoutDelta_ >= 0) jumpTimeoutDelta_ -= dt;
    } else {
        // Started afresh in the air and counted down only on the ground, so the wait runs from the
        // landing.
        jumpTimeoutDelta_ = JumpTimeout;
        if (fallTimeoutDelta_ >= 0) {
            fallTimeoutDelta_ -= dt;
        } else {
            footing = Footing::Falling;
        }
        // A press made in the air is dropped, not saved up for the landing.
        input_->jump = false;
    }
    verticalVelocity_ = std::max(verticalVelocity_ + Gravity * dt, -kTerminalVelocity);
    return footing;
}

float OnFootController::GatherSpeed(bool running) {
    const float target = input_->move == Vec2(0) ? 0 : running ? SprintSpeed : MoveSpeed;
    // The measured speed, so a rig held up by a wall gathers speed again from what it really has.
    const float current = glm::length(Flat(body_->Velocity()));
    if (std::abs(current - target) > kSpeedTolerance) {
        const float eased = Lerp(current, target * InputMagnitude(), GetClock().Delta() * SpeedChangeRate);
        speed_ = float(RoundToInt(eased * 1000)) / 1000;
    } else {
        speed_ = target;
    }
    return target;
}

float OnFootController::InputMagnitude() const {
    return input_->analogMovement ? glm::length(input_->move) : 1;
}

void OnFootController::MoveBody(const Vec3& direction) {
    body_->Move((direction * speed_ + kUp * verticalVelocity_) * GetClock().Delta());
}

std::optional<Vec2> OnFootController::LookTurn() const {
    // Compared squared to spare a root: a look shorter than 0.1 is ignored.
    if (LengthSquared(input_->look) < kLeastLookSquared) return std::nullopt;
    return input_->look * (input_->LookIsPerFrame() ? 1 : GetClock().Delta());
}

// Takes off one turn at most: 370 becomes 10, but 800 becomes 440.
float OnFootController::WrapOnce(float angle) {
    if (angle < -360) return angle + 360;
    return angle > 360 ? angle - 360 : angle;
}

float OnFootController::ClampPitch(float pitch) const {
    return std::clamp(WrapOnce(pitch), BottomClamp, TopClamp);
}

}  // namespace courier::Ramblekit
