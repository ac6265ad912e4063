#pragma once

#include "scenes/town/Plot.h"

/// The plot lies on the water, and the bow points along +Z.
namespace courier::Town {

void FloatRowingBoat(const Plot& plot);
void FloatSailingBoat(const Plot& plot);
void FloatFishingBoat(const Plot& plot);

}  // namespace courier::Town
