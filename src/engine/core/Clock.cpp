#include "engine/core/Clock.h"

namespace courier {

void Clock::Advance(float seconds) {
    ++frame_;
    unscaledDelta_ = std::clamp(seconds, 0.0f, kLongestFrame);
    delta_ = held_ ? 0 : unscaledDelta_ * timeScale_;
    realTime_ += unscaledDelta_;
    time_ += delta_;
    unstepped_ += delta_;
}

bool Clock::TakePhysicsStep() {
    if (unstepped_ < kPhysicsStep) return false;
    unstepped_ -= kPhysicsStep;
    return true;
}

}  // namespace courier
