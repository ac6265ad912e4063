/*
 * Follows a single finger and hands its movement since the last event to the subclass, which turns
 * it into look input. Lifting that finger stops the look.
 */
#include "game/flow/LookArea.h"

#include "game/flow/MobileInputTarget.h"

namespace courier {

namespace {

void StopLooking() {
    if (Ramblekit::RamblekitInputs* target = MobileInputTarget::Current()) target->look = Vec2(0);
}

}  // namespace

void LookArea::OnPress(const Pointer& pointer) {
    // Further fingers are ignored until the first one lifts.
    if (activePointerId_ != kNoPointer) return;
    activePointerId_ = pointer.id;
    lastPosition_ = pointer.position;
    smoothed_ = Vec2(0);
    if (ClearsLookOnPress()) StopLooking();
}

void LookArea::OnDrag(const Pointer& pointer) {
    if (pointer.id != activePointerId_) return;
    // The exchange stores the new position and yields the old: from 100 to 112 gives 12.
    const Vec2 delta = pointer.position - std::exchange(lastPosition_, pointer.position);
    Look({delta.x, invertY ? -delta.y : delta.y}, MobileInputTarget::Current());
}

void LookArea::OnRelease(const Pointer& pointer) {
    if (pointer.id != activePointerId_) return;
    activePointerId_ = kNoPointer;
    smoothed_ = Vec2(0);
    StopLooking();
}

}  // namespace courier
