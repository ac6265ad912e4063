/*
 * Turns the finger's place on the base into a direction event and moves the knob to match. Press
 * and drag share one path, so output begins with the press; a release raises zero and centres the
 * knob. Visibility and touch handling change together through the canvas group, which OnCreate
 * must fetch before the other methods use it.
 */
#include "game/flow/UIVirtualJoystick.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"

namespace courier {

namespace {

// Full deflection comes at 40 % of the base's size from its centre.
constexpr float kDeflectionGain = 2.5f;

}  // namespace

void UIVirtualJoystick::OnCreate() {
    canvasGroup_ = GetNode().GetOrAdd<CanvasGroup>();
    // Read before a press can move the base; OnRelease puts a hidden floating joystick back here.
    if (containerRect) fixedPosition_ = containerRect->position;
    if (!floatingJoystick) {
        SetPresence(Presence::Usable);
    } else {
        SetPresence(keepVisibleForTutorial ? Presence::OnDisplay : Presence::Hidden);
    }
    PlaceKnob(Vec2(0));
}

void UIVirtualJoystick::OnPress(const Pointer& pointer) {
    isDragging_ = true;
    if (floatingJoystick) MoveBaseTo(pointer.position);
    SetPresence(Presence::Usable);
    OnDrag(pointer);
}

void UIVirtualJoystick::OnDrag(const Pointer& pointer) {
    if (!containerRect) return;
    const Vec2 share = containerRect->ScreenToLocal(pointer.position) / containerRect->size;
    // On a base 200 units wide, a finger 40 units right of the centre gives 0.2 * 2.5 = 0.5; from
    // 80 units on, the length stays at 1.
    const Vec2 deflection = ClampLength(share * kDeflectionGain, 1);
    const Vec2 signs{invertXOutputValue ? -1 : 1, invertYOutputValue ? -1 : 1};
    joystickOutputEvent.Raise(deflection * signs * magnitudeMultiplier);
    // The knob takes the deflection without signs or multiplier, so it follows the finger even
    // when the output is inverted.
    PlaceKnob(deflection);
}

void UIVirtualJoystick::OnRelease(const Pointer&) {
    isDragging_ = false;
    joystickOutputEvent.Raise(Vec2(0));
    PlaceKnob(Vec2(0));
    if (!floatingJoystick || keepVisibleForTutorial) return;
    SetPresence(Presence::Hidden);
    if (containerRect) containerRect->position = fixedPosition_;
}

void UIVirtualJoystick::ShowAt(Vec2 screenPoint) {
    MoveBaseTo(screenPoint);
    canvasGroup_->alpha = 1;
}

void UIVirtualJoystick::Release() {
    joystickOutputEvent.Raise(Vec2(0));
    PlaceKnob(Vec2(0));
    SetPresence(keepVisibleForTutorial ? Presence::OnDisplay : Presence::Hidden);
}

void UIVirtualJoystick::SetTutorialKeepVisible(bool value) {
    keepVisibleForTutorial = value;
    if (value) {
        SetPresence(Presence::OnDisplay);
        PlaceKnob(Vec2(0));
    } else if (!isDragging_) {
        SetPresence(floatingJoystick ? Presence::Hidden : Presence::Usable);
    }
}

void UIVirtualJoystick::SetPresence(Presence presence) {
    canvasGroup_->alpha = presence == Presence::Hidden ? 0 : 1;
    // OnDisplay is visible like Usable but takes no touches.
    canvasGroup_->blocksTouches = canvasGroup_->interactable = presence == Presence::Usable;
}

void UIVirtualJoystick::MoveBaseTo(Vec2 screenPoint) {
    if (const UiRect* parent = containerRect ? containerRect->ParentRect() : nullptr) {
        containerRect->MovePivotTo(parent->ScreenToLocal(screenPoint));
    }
}

void UIVirtualJoystick::PlaceKnob(Vec2 deflection) {
    if (handleRect) handleRect->position = deflection * joystickRange;
}

}  // namespace courier
