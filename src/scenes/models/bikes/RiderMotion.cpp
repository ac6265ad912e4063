/*
 * Poses the rider anew in each late frame from the bike's measured speed, steering and bank. The
 * foot's progress is updated first, because both the upper body and the foot are posed from it.
 */
#include "scenes/models/bikes/RiderMotion.h"

namespace courier {
namespace {

constexpr float kStandingSpeed = 0.7f;  // m/s
constexpr float kFootSeconds = 0.35f;
constexpr float kTuckDegrees = 9;

const Vec3 kFootOnRoad{-0.33f, 0.14f, 0.06f};  // On tiptoe; z is from the hips.
const Vec3 kShiftAtStop{-0.045f, -0.025f, 0.02f};
constexpr float kTiptoeDegrees = 28;

}  // namespace

void RiderMotion::OnLateFrame() {
    const float dt = GetClock().Delta();
    const float speed = speed_.Update(GetNode().Position(), dt);
    footDown_ = MoveTowards(footDown_, speed < kStandingSpeed ? 1 : 0, dt / kFootSeconds);
    PoseUpperBody(speed);
    PoseFoot();
}

void RiderMotion::PoseUpperBody(float speed) {
    const float steering = YawOf(handlebar->LocalRotation() * kForward);
    // The height of the right axis is the sine of the bank, near enough to the angle: 20 degrees
    // gives 19.6.
    const float bank = glm::degrees(GetNode().Right().y);
    const float breath = float(std::sin(2 * GetClock().Time()));
    const float back = lean + kTuckDegrees * speed / MeasuredSpeed::kTop + 0.15f * std::abs(steering) + 0.7f * breath;
    const float stopped = SmoothStep(footDown_);
    chest->SetLocalRotation(Euler(0, 0, 0.45f * bank - 4 * stopped) * Euler(back, 0, 0) * Euler(0, 0.6f * steering, 0));
    // Set in world space after the chest, so the back's pitch does not tip the head. Half the bank
    // is taken off again.
    head->SetRotation(GetNode().Rotation() * Euler(3, 0.9f * steering, -0.5f * bank));
}

void RiderMotion::PoseFoot() {
    const float down = SmoothStep(footDown_);
    // Zero at both ends and 0.09 outwards halfway, so the foot swings round the bike.
    const Vec3 clearOfBike(-0.09f * std::sin(kPi * down), 0, 0);
    hips->SetLocalPosition(seat + kShiftAtStop * down);
    footTarget->SetLocalPosition(Lerp(peg, kFootOnRoad + Vec3(0, 0, seat.z), down) + clearOfBike);
    footTarget->SetLocalRotation(Euler(kTiptoeDegrees * down, -10, 0));
}

}  // namespace courier
