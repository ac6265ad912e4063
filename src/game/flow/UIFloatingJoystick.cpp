/*
 * Shows the joystick under the finger on press, moves its handle on drag and hides it on release.
 */
#include "game/flow/UIFloatingJoystick.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"

namespace courier {

void UIFloatingJoystick::OnPress(const Pointer& pointer) {
    if (floatingArea && joystickRoot) joystickRoot->MovePivotTo(floatingArea->ScreenToLocal(pointer.position));
    SetShown(true);
}

void UIFloatingJoystick::OnDrag(const Pointer& pointer) {
    if (!handle || !joystickRoot) return;
    // With a range of 80, a finger at (120, 0) leaves the handle at (80, 0).
    handle->position = ClampLength(joystickRoot->ScreenToLocal(pointer.position), joystickRange);
}

void UIFloatingJoystick::SetShown(bool shown) {
    // Centred on showing and hiding alike, so no press starts with an old offset.
    if (handle) handle->position = Vec2(0);
    auto* group = GetNode().Get<CanvasGroup>();
    if (!group) return;
    group->alpha = shown ? 1 : 0;
    group->interactable = group->blocksTouches = shown;
}

}  // namespace courier
