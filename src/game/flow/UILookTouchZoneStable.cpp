/*
 * Turns a drag in pixels into degrees by way of the screen's shorter side, lets the overridable
 * ToLook choose the unit, then smooths the result into the target's look.
 */
#include "game/flow/UILookTouchZoneStable.h"

#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "game/flow/RamblekitInputs.h"

namespace courier {

namespace {

constexpr float kShortestFrame = 1e-6f;

}  // namespace

void UILookTouchZoneStable::Look(Vec2 delta, Ramblekit::RamblekitInputs* target) {
    const float dt = GetClock().UnscaledDelta();
    if (!target || glm::length(delta) < deadZonePixels || dt <= kShortestFrame) return;
    const Size2 screen = GetWorld().Use<Screen>().size;
    const float shorterSide = float(std::max(std::min(screen.x, screen.y), 1));
    // With a shorter side of 1080 pixels, a 108-pixel horizontal drag gives 180 * 108 / 1080 = 18
    // degrees.
    const Vec2 raw = ToLook(Vec2(degreesPerFullSwipeX, degreesPerFullSwipeY) * delta / shorterSide, dt, *target);
    smoothed_ = smoothTime > 0 ? Lerp(smoothed_, raw, SmoothingFactor(1 / smoothTime, dt)) : raw;
    target->look = smoothed_;
}

Vec2 UILookTouchZoneStable::ToLook(Vec2 degrees, float dt, const Ramblekit::RamblekitInputs&) const {
    return Capped(degrees / dt, maxDegreesPerSecond);
}

Vec2 UILookTouchZoneStable::Capped(Vec2 value, float cap) {
    // Each axis is clamped separately, so a capped diagonal can change direction.
    return cap > 0 ? glm::clamp(value, -cap, cap) : value;
}

}  // namespace courier
