/*
 * Eases touch movement into the target's look input.
 */
#include "game/flow/UILookTouchZone.h"

#include "game/flow/RamblekitInputs.h"

namespace courier {

namespace {

constexpr float kTunedFrameRate = 60;

}  // namespace

void UILookTouchZone::Look(Vec2 delta, Ramblekit::RamblekitInputs* target) {
    // At 60 frames a second the time factor is 1; higher `smoothing` keeps more of the old value.
    smoothed_ = Lerp(smoothed_, delta * sensitivity * GetClock().Delta() * kTunedFrameRate, 1 - smoothing);
    if (target) target->look = smoothed_;
}

}  // namespace courier
