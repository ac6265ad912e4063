/*
 * Shows on the model what the physics does, and voices the engine, after the other updates of each
 * frame. Lean, handlebar, wheels and sound are derived from the current speed, the eased steering
 * angle and the wheel colliders; nothing here acts on the body. Movements are built on poses
 * recorded at creation, so errors do not pile up and a reset can return to them.
 */
#include "engine/audio/AudioSource.h"
#include "engine/physics/WheelCollider.h"
#include "game/bike/SimpleBikeController.h"
#include "game/economy/SoundManager.h"

namespace courier {
namespace {

// One turn a minute is 360 degrees in 60 seconds.
constexpr float kDegreesPerSecondPerRpm = 6;

}  // namespace

void SimpleBikeController::LocalPose::Record(const Node* node) {
    if (node) *this = {node->LocalPosition(), node->LocalRotation()};
}

void SimpleBikeController::LocalPose::Restore(Node* node) const {
    if (!node) return;
    node->SetLocalPosition(position);
    node->SetLocalRotation(rotation);
}

void SimpleBikeController::RecordBasePoses() {
    visualBikeBase_.Record(visualBike);
    leanPivotBase_.Record(bikeBodyLeanPivot);
    handlebarBase_.Record(handlebar);
    frontLook_.base.Record(frontWheel);
    rearLook_.base.Record(rearWheel);
}

void SimpleBikeController::RestoreBasePoses() {
    // The angles are cleared first, because the lean is applied again on the next line.
    visualLeanAngle_ = frontLook_.spinAngle = rearLook_.spinAngle = 0;
    ApplyVisualBikeTransform();
    if (handlebar) handlebar->SetLocalRotation(handlebarBase_.rotation);
    frontLook_.base.Restore(frontWheel);
    rearLook_.base.Restore(rearWheel);
}

void SimpleBikeController::OnLateFrame() {
    const float dt = GetClock().Delta();
    HandleVisualLean(dt);
    ApplyVisualBikeTransform();
    HandleVisualSteering();
    UpdateWheelVisual(frontWheelCollider, frontWheel, frontWheelVisualAnchor, invertFrontWheelSpin, frontLook_);
    UpdateWheelVisual(rearWheelCollider, rearWheel, rearWheelVisualAnchor, invertRearWheelSpin, rearLook_);
    UpdateEngineAudio(dt);
}

void SimpleBikeController::HandleVisualLean(float dt) {
    float pace = InverseLerp(leanStartsAtSpeed, fullLeanAtSpeed, std::abs(currentSpeed_));
    if (useSquaredLeanCurve) pace *= pace;
    // The sign is flipped so that the lean goes with the turn. Lean from speeds of 2 to 10 and a
    // speed of 6 give a pace of 0.5, or 0.25 if squared.
    Ease(visualLeanAngle_, -SteerShare() * maxLeanAngle * pace, leanSmoothness, dt);
}

void SimpleBikeController::ApplyVisualBikeTransform() const {
    visualBikeBase_.Restore(visualBike);
    if (!bikeBodyLeanPivot) return;
    // The lean is multiplied on the right, so it turns about the pivot's own forward axis as
    // recorded.
    bikeBodyLeanPivot->SetLocalRotation(leanPivotBase_.rotation * AngleAxis(visualLeanAngle_, kForward));
}

void SimpleBikeController::HandleVisualSteering() {
    if (!handlebar) return;
    // The handlebar may turn further than the wheel: 45 degrees against a lock of 30 is a gearing
    // of 1.5, so 10 degrees of steering show as 15. Without a usable lock the angle is shown as it
    // is.
    const float gearing = maxSteerAngle > kLeastSteerAngle ? maxHandleAngle / maxSteerAngle : 1;
    const Vec3 base = EulerAngles(handlebarBase_.rotation);
    handlebar->SetLocalRotation(Euler(base.x, currentSteerAngle_ * gearing, base.z));
}

void SimpleBikeController::UpdateWheelVisual(const WheelCollider* collider, Node* wheel, const Node* anchor,
                                             bool invertSpin, WheelLook& look) {
    if (!collider || !wheel || !anchor) return;
    const float dt = GetClock().Delta();
    // Whole turns are dropped, or after an hour's ride the angle would be too coarse to show a slow roll.
    const float turn = dt * collider->Rpm() * kDegreesPerSecondPerRpm;
    look.spinAngle = std::fmod(look.spinAngle + (invertSpin ? -turn : turn), 360.0f);

    // Only suspension travel along the anchor's up axis is taken. Sideways or forward differences
    // between collider and model are ignored, so the wheel stays in line with the frame.
    const float lift = glm::dot(collider->WheelPosition() - anchor->Position(), anchor->Up());
    wheel->SetLocalPosition(Lerp(wheel->LocalPosition(), look.base.position + kUp * lift,
                                 SmoothingFactor(wheelVisualSuspensionSmoothness, dt)));
    // Spin is set from the recorded rotation rather than added to the current one.
    wheel->SetLocalRotation(look.base.rotation * AngleAxis(look.spinAngle, Normalized(wheelSpinAxis)));
}

void SimpleBikeController::StartEngineAudio() {
    if (!engineSource) return;
    engineSource->loop = true;
    // Starting silent lets the frame update fade the sound in. If it is already playing, the clip
    // goes on from where it is.
    engineSource->volume = 0;
    engineSource->pitch = pitchAtIdle;
    if (!engineSource->IsPlaying()) engineSource->Play();
}

void SimpleBikeController::StopEngineAudio() {
    if (engineSource) engineSource->Stop();
}

void SimpleBikeController::UpdateEngineAudio(float dt) {
    if (!engineSource) return;
    const float revs = InverseLerp(minAudibleSpeed, maxSpeed, std::abs(currentSpeed_));
    // The player's effects volume scales the target, so a changed setting is eased in as well.
    // Without a sound manager it counts as full.
    const float effectsVolume = SoundManager::Instance ? SoundManager::Instance->SfxVolume() : 1;
    Ease(engineSource->pitch, Lerp(pitchAtIdle, pitchAtMax, revs), pitchSmooth, dt);
    Ease(engineSource->volume, Lerp(volumeIdle, volumeMax, revs) * effectsVolume, volumeSmooth, dt);
}

}  // namespace courier
