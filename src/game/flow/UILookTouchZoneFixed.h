#pragma once

#include "game/flow/UILookTouchZoneStable.h"

namespace courier {

/// Like the stable look area, but writes degrees per frame to a rig that is under the keyboard-and-mouse scheme.
class UILookTouchZoneFixed : public UILookTouchZoneStable {
public:
    float maxDegreesPerFrame = 30;  ///< 0: no limit.

private:
    Vec2 ToLook(Vec2 degrees, float dt, const Ramblekit::RamblekitInputs& target) const override;
};

}  // namespace courier
