#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/flow/OnFootController.h"

namespace courier {
class Animator;
struct AnimationEvent;
}  // namespace courier

namespace courier::Ramblekit {

/// Walks the courier relative to an orbiting camera, and drives the Animator on the same node.
class ThirdPersonController : public OnFootController {
public:
    static constexpr float kRunningPush = 0.95f;  ///< A move input of this length or more runs.

    float RotationSmoothTime = 0.12f;
    AudioClipPtr LandingAudioClip;
    std::vector<AudioClipPtr> FootstepAudioClips;
    float FootstepAudioVolume = 0.5f;
    float CameraAngleOverride = 0;  ///< Added to the camera's pitch.
    bool LockCameraPosition = false;
    Ref<Node> tpsParcelInHand;

    void ResetMotion() override;
    void SetCarrying(bool value) override;
    void ForceCameraBehindPlayer();
    void OnFootstep(const AnimationEvent& event);
    void OnLand(const AnimationEvent& event);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void Move();
    void Animate(Animator& animator, Footing footing) const;
    void AimCameraTarget();
    void PlayAtBody(const AudioClipPtr& clip) const;

    Ref<Node> mainCamera_;
    float startCameraYawOffset_ = 0, startCameraPitch_ = 0;
    float lenswrightTargetYaw_ = 0, lenswrightTargetPitch_ = 0;
    float animationBlend_ = 0;
    float targetRotation_ = 0, rotationVelocity_ = 0;
};

}  // namespace courier::Ramblekit
