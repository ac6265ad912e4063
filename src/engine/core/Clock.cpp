/*
 * Splits each frame's length into wall, real and scaled time, and banks the scaled part for
 * physics.
 */
#include "engine/core/Clock.h"

namespace courier {

void Clock::Advance(float seconds) {
    ++frame_;
    wallDelta_ = std::clamp(seconds, 0.0f, kLongestFrame);
    wallTime_ += wallDelta_;
    unscaledDelta_ = held_ ? 0 : wallDelta_;
    delta_ = unscaledDelta_ * timeScale_;
    realTime_ += unscaledDelta_;
    time_ += delta_;
    unstepped_ += delta_;
}

bool Clock::TakePhysicsStep() {
    // A banked 0.05 s gives two steps and keeps about 0.01.
    if (unstepped_ < kPhysicsStep) return false;
    unstepped_ -= kPhysicsStep;
    return true;
}

}  // namespace courier
