/*
 * Gives the look value as capped degrees for this frame or, failing that, as the base class's
 * degrees per second.
 */
#include "game/flow/UILookTouchZoneFixed.h"

#include "game/flow/RamblekitInputs.h"

namespace courier {

Vec2 UILookTouchZoneFixed::ToLook(Vec2 degrees, float dt, const Ramblekit::RamblekitInputs& target) const {
    if (target.LookIsPerFrame()) return Capped(degrees, maxDegreesPerFrame);
    return UILookTouchZoneStable::ToLook(degrees, dt, target);
}

}  // namespace courier
