#pragma once

#include "game/flow/LookArea.h"

namespace courier {

/// The plain look area: so much look for each pixel, and none while the game is paused.
class UILookTouchZone : public LookArea {
public:
    float sensitivity = 0.15f;
    float smoothing = 0.15f;  ///< The share of the old value that each drag keeps.

private:
    bool ClearsLookOnPress() const override { return false; }
    void Look(Vec2 delta, Ramblekit::RamblekitInputs* target) override;
};

}  // namespace courier
