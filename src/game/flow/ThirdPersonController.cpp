/*
 * Steers the third-person rig by the camera's yaw and keeps the Animator and the camera target in
 * step with it. Each frame checks the ground, settles the footing, moves, and then animates from
 * the results. The camera target is aimed in the late frame, after the rig has moved and turned.
 * Yaw and pitch are kept as numbers here and written to the target, never read back after the
 * first frame.
 */
#include "game/flow/ThirdPersonController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterBody.h"
#include "game/flow/RamblekitInputs.h"

namespace courier::Ramblekit {

namespace {

constexpr auto kAnimIDSpeed = Animator::IdOf("Speed");
constexpr auto kAnimIDGrounded = Animator::IdOf("Grounded");
constexpr auto kAnimIDJump = Animator::IdOf("Jump");
constexpr auto kAnimIDFreeFall = Animator::IdOf("FreeFall");
constexpr auto kAnimIDMotionSpeed = Animator::IdOf("MotionSpeed");
constexpr auto kAnimIDCarrying = Animator::IdOf("Carrying");

constexpr float kLeastBlend = 0.01f;
// While two gaits are blended, only the stronger one is heard.
constexpr float kAudibleWeight = 0.5f;

}  // namespace

void ThirdPersonController::OnCreate() {
    mainCamera_ = GetWorld().FindByTag("MainCamera");
}

void ThirdPersonController::OnFirstFrame() {
    const Vec3 authored = EulerAngles(LenswrightCameraTarget->LocalRotation());
    // Brings the authored angles to −180..180, so that a pitch of 350 becomes −10 and fits the
    // clamp limits.
    startCameraYawOffset_ = DeltaAngle(0, authored.y);
    startCameraPitch_ = DeltaAngle(0, authored.x);
    // Must follow the two reads above, since it overwrites the rotation they come from.
    ForceCameraBehindPlayer();
    OnFootController::OnFirstFrame();
}

void ThirdPersonController::OnFrame() {
    CheckGround();
    const Footing footing = JumpAndFall();
    Move();
    if (auto* animator = GetNode().Get<Animator>()) Animate(*animator, footing);
}

void ThirdPersonController::Move() {
    const float dt = GetClock().Delta();
    const Vec2 move = input_->move;
    const float targetSpeed = GatherSpeed(glm::length(move) >= kRunningPush);
    animationBlend_ = Lerp(animationBlend_, targetSpeed, dt * SpeedChangeRate);
    // Easing only approaches zero, so the last remnant is cut off to let the blend come to rest.
    if (animationBlend_ < kLeastBlend) animationBlend_ = 0;

    if (move != Vec2(0)) {
        // The push is taken relative to the camera: pushing forward with the camera at yaw 90
        // heads for 90.
        targetRotation_ = YawOf(AtHeight(move)) + (mainCamera_ ? mainCamera_->Yaw() : 0);
        const float yaw = SmoothDampAngle(GetNode().Yaw(), targetRotation_, rotationVelocity_, RotationSmoothTime, dt);
        GetNode().SetRotation(Euler(0, yaw, 0));
    }
    // Moves along the wanted heading, not the facing, which is still turning towards it. With no
    // input the last heading stays, so the rig slows down along it.
    MoveBody(DirectionOfYaw(targetRotation_));
}

void ThirdPersonController::Animate(Animator& animator, Footing footing) const {
    animator.SetBool(kAnimIDGrounded, Grounded);
    // Written only on the ground, so the flag set at take-off survives the whole flight and clears
    // after landing.
    if (Grounded) animator.SetBool(kAnimIDJump, footing == Footing::TakingOff);
    // Airborne is the short grace before a fall counts, and leaves the flag as it was.
    if (footing != Footing::Airborne) animator.SetBool(kAnimIDFreeFall, footing == Footing::Falling);
    animator.SetFloat(kAnimIDSpeed, animationBlend_);
    animator.SetFloat(kAnimIDMotionSpeed, InputMagnitude());
}

void ThirdPersonController::OnLateFrame() {
    // A locked camera gets no turn but is still aimed, which holds its world rotation while the
    // rig turns beneath it.
    const Vec2 turn = LockCameraPosition ? Vec2(0) : LookTurn().value_or(Vec2(0));
    lenswrightTargetYaw_ = WrapOnce(lenswrightTargetYaw_ + turn.x);
    lenswrightTargetPitch_ = ClampPitch(lenswrightTargetPitch_ + turn.y);
    AimCameraTarget();
}

void ThirdPersonController::ForceCameraBehindPlayer() {
    lenswrightTargetPitch_ = startCameraPitch_;
    lenswrightTargetYaw_ = GetNode().Yaw() + startCameraYawOffset_;
    AimCameraTarget();
}

void ThirdPersonController::AimCameraTarget() {
    // The override is added after clamping, so the final pitch may pass the clamp limits.
    LenswrightCameraTarget->SetRotation(Euler(lenswrightTargetPitch_ + CameraAngleOverride, lenswrightTargetYaw_, 0));
}

void ThirdPersonController::ResetMotion() {
    OnFootController::ResetMotion();
    animationBlend_ = 0;
}

void ThirdPersonController::SetCarrying(bool value) {
    auto* animator = GetNode().Get<Animator>();
    // Without an Animator the parcel in hand is left unchanged as well.
    if (!animator) return;
    animator->SetBool(kAnimIDCarrying, value);
    SetActive(tpsParcelInHand, value);
}

void ThirdPersonController::OnFootstep(const AnimationEvent& event) {
    if (event.weight > kAudibleWeight && !FootstepAudioClips.empty()) PlayAtBody(GetRandom().Pick(FootstepAudioClips));
}

void ThirdPersonController::OnLand(const AnimationEvent& event) {
    if (event.weight > kAudibleWeight) PlayAtBody(LandingAudioClip);
}

void ThirdPersonController::PlayAtBody(const AudioClipPtr& clip) const {
    // The body is fetched on the first frame, so an animation event before that makes no sound.
    if (!clip || !body_) return;
    GetWorld().Use<Audio>().PlayAt(clip, GetNode().TransformPoint(body_->center), FootstepAudioVolume);
}

}  // namespace courier::Ramblekit
