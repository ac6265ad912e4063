/*
 * Raises a direction from the press point to the finger, in the container's local units, and zero
 * on release. The handle marks the press point and shows only while a finger is down.
 */
#include "game/flow/UIVirtualTouchZone.h"

#include "engine/ui/UiRect.h"

namespace courier {

void UIVirtualTouchZone::OnFirstFrame() {
    SetActive(handleRect, false);
}

void UIVirtualTouchZone::OnPress(const Pointer& pointer) {
    if (containerRect) pressPoint_ = containerRect->ScreenToLocal(pointer.position);
    SetActive(handleRect, true);
    if (handleRect) handleRect->position = pressPoint_;
}

void UIVirtualTouchZone::OnDrag(const Pointer& pointer) {
    if (!containerRect) return;
    // Only movements shorter than one unit keep their length: (3, 4) becomes (0.6, 0.8).
    const Vec2 direction = ClampLength(containerRect->ScreenToLocal(pointer.position) - pressPoint_, 1);
    const Vec2 signs{invertXOutputValue ? -1 : 1, invertYOutputValue ? -1 : 1};
    touchZoneOutputEvent.Raise(direction * signs * magnitudeMultiplier);
}

void UIVirtualTouchZone::OnRelease(const Pointer&) {
    touchZoneOutputEvent.Raise(Vec2(0));
    SetActive(handleRect, false);
    if (handleRect) handleRect->position = Vec2(0);
}

}  // namespace courier
