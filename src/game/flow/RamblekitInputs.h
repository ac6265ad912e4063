#pragma once

#include "engine/core/Component.h"
#include "engine/input/ActionInput.h"

namespace courier::Ramblekit {

/// What the player asks of one on-foot rig, written by keys and by the touch controls.
class RamblekitInputs : public Component, public ActionListener {
public:
    Vec2 move{0};  ///< x right, y forward, each −1..1.
    Vec2 look{0};  ///< x yaw, y pitch, in degrees: see LookIsPerFrame.
    bool jump = false;
    bool sprint = false;          ///< First person only; in third person a full push runs.
    bool analogMovement = false;  ///< The length of `move` scales the speed.
    bool cursorLocked = true;
    bool cursorInputForLook = true;

    void MoveInput(Vec2 value) { move = value; }
    void LookInput(Vec2 value) { look = value; }
    void JumpInput(bool value) { jump = value; }
    void SprintInput(bool value) { sprint = value; }
    void SetCursorState(bool newState);
    /// Under the keyboard-and-mouse scheme `look` is an angle for this frame; otherwise it is an angle per second.
    bool LookIsPerFrame() const;

    void OnMoveAction(Vec2 value) override { move = value; }
    void OnLookAction(Vec2 value) override {
        if (cursorInputForLook) look = value;
    }
    void OnJumpAction(bool pressed) override { jump = pressed; }
    void OnSprintAction(bool pressed) override { sprint = pressed; }

private:
    void OnFocus(bool) override { SetCursorState(cursorLocked); }
};

}  // namespace courier::Ramblekit
