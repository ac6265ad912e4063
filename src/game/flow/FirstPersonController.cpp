/*
 * Drives a first-person body. Each frame handles jumping, falling, ground, speed and movement, and
 * the late frame turns look input into camera pitch and body yaw.
 */
#include "game/flow/FirstPersonController.h"

#include "game/flow/RamblekitInputs.h"

namespace courier::Ramblekit {

FirstPersonController::FirstPersonController() {
    MoveSpeed = 4;
    SprintSpeed = 6;
    JumpTimeout = 0.1f;
    GroundedRadius = 0.5f;
    TopClamp = 90;
    BottomClamp = -90;
}

void FirstPersonController::OnFrame() {
    JumpAndFall();
    CheckGround();
    GatherSpeed(input_->sprint);
    MoveBody(Normalized(GetNode().Right() * input_->move.x + GetNode().Forward() * input_->move.y));
}

void FirstPersonController::OnLateFrame() {
    const std::optional<Vec2> turn = LookTurn();
    if (!turn) return;
    // The running pitch is stored as ClampPitch returns it, so pushing on past a limit builds up
    // no excess to undo.
    SetCameraPitch(lenswrightTargetPitch_ + turn->y * RotationSpeed);
    GetNode().Rotate(kUp, turn->x * RotationSpeed);
}

void FirstPersonController::SetCameraPitch(float pitch) {
    lenswrightTargetPitch_ = ClampPitch(pitch);
    LenswrightCameraTarget->SetLocalRotation(Euler(lenswrightTargetPitch_, 0, 0));
}

}  // namespace courier::Ramblekit
