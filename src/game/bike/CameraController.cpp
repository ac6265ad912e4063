/*
 * Moves a camera rig once a frame, after the other updates, in one of two ways. Following trails
 * the target's heading with smoothing and ignores the mouse, while orbiting sits on the target,
 * turns by the mouse and pulls the camera in front of obstacles. Choosing a bike view changes only
 * the target, offset and pitch; the next frames carry the rig there.
 */
#include "game/bike/CameraController.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

namespace courier::Sendrapole {
namespace {

constexpr float kFpsPitch = 15, kTpsPitch = 20;
constexpr float kSteepestOrbit = 70;
constexpr float kZoomPerNotch = 10 * Clock::kPhysicsStep;

}  // namespace

void CameraController::SetBikeView(bool fps) {
    target = fps ? bikeFPSTarget : bikeTPSTarget;
    followOffset = fps ? bikeFPSOffset : bikeTPSOffset;
    pitchAngle = fps ? kFpsPitch : kTpsPitch;
}

void CameraController::OnFirstFrame() {
    // Without a child there is no camera to place, so orbiting stays off, but following still
    // works.
    if (GetNode().Children().empty()) return;
    camPos_ = GetNode().Children().front();
    camOffset += camPos_->LocalPosition();
    camPos_->SetLocalPosition(camOffset);
}

void CameraController::OnLateFrame() {
    if (!target) return;
    if (simpleFollowMode) {
        Follow();
    } else if (camPos_) {
        Orbit();
    }
}

void CameraController::Follow() {
    Node& rig = GetNode();
    const float dt = GetClock().Delta();
    // The shorter way round is taken: from 350 to 10 degrees is +20, not −340.
    smoothYaw_ += DeltaAngle(smoothYaw_, target->Yaw()) * Clamp01(followSmoothSpeed * dt);
    const Quat view = Euler(pitchAngle, smoothYaw_, 0);
    rig.SetPose(Lerp(rig.Position(), target->Position() + view * followOffset, forwardSnapSpeed * dt),
                Slerp(rig.Rotation(), view, followSmoothSpeed * dt));
}

void CameraController::Orbit() {
    Node& rig = GetNode();
    const Input& input = GetWorld().Use<Input>();
    rig.Rotate(kUp, input.Axis("Mouse X") * sensitivity);
    const Vec3 angles = EulerAngles(rig.Rotation());
    // An angle read as 350 becomes −10 here; otherwise the clamp would throw it to +70.
    const float pitch = DeltaAngle(0, angles.x) - input.Axis("Mouse Y") * sensitivity;
    rig.SetPose(target->Position(), Euler(std::clamp(pitch, -kSteepestOrbit, kSteepestOrbit), angles.y, angles.z));

    const Ray backwards{rig.Position(), -camPos_->Forward()};
    const float reach = std::abs(camOffset.z) + keepAtDist_Col;
    if (const auto hit = GetWorld().Use<Physics>().Raycast(backwards, reach, collidesWith)) {
        // With a z of −5 and a distance of 0.75 the ray is 5.75 long; a hit at 3 puts the camera
        // 2.25 behind the rig.
        camPos_->SetPosition(hit->point - backwards.direction * keepAtDist_Col);
    } else {
        camPos_->SetLocalPosition(camOffset);
    }
    camOffset.z += input.ScrollDelta() * kZoomPerNotch;
}

}  // namespace courier::Sendrapole
