#pragma once

#include <cmath>
#include <functional>

#include "engine/core/World.h"

namespace courier {

inline constexpr float kFrame = 1.0f / 60;

/// Runs that much real time, and at least one frame.
inline void Advance(World& world, float seconds = 0, float frame = kFrame) {
    for (long left = std::max(1L, std::lround(seconds / frame)); left > 0; --left) world.Step(frame);
}

/// Runs frames until the condition holds; false if it still does not after `seconds`.
inline bool AdvanceUntil(World& world, const std::function<bool()>& condition, float seconds = 30) {
    for (long left = std::lround(seconds / kFrame); left > 0 && !condition(); --left) world.Step(kFrame);
    return condition();
}

}  // namespace courier
