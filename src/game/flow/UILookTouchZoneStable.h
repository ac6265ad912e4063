#pragma once

#include "game/flow/LookArea.h"

namespace courier {

/// A look area that feels the same on any screen and at any frame rate, and writes degrees per second.
class UILookTouchZoneStable : public LookArea {
public:
    /// For a swipe as long as the screen's shorter side.
    float degreesPerFullSwipeX = 180, degreesPerFullSwipeY = 120;
    float smoothTime = 0.08f;
    float deadZonePixels = 1.5f;
    float maxDegreesPerSecond = 2500;  ///< 0: no limit.

protected:
    /// The look value that asks `target` for a turn of `degrees` within `dt`.
    virtual Vec2 ToLook(Vec2 degrees, float dt, const Ramblekit::RamblekitInputs& target) const;
    static Vec2 Capped(Vec2 value, float cap);

private:
    bool ClearsLookOnPress() const override { return true; }
    void Look(Vec2 delta, Ramblekit::RamblekitInputs* target) override;
};

}  // namespace courier
