#pragma once

#include "scenes/town/Plot.h"

/// The tall things by which a player finds the way. The plot lies in the middle of each one's foot.
namespace courier::Town {

void BuildClockTower(const Plot& plot);
void BuildLighthouse(const Plot& plot);
void BuildWindmill(const Plot& plot);

}  // namespace courier::Town
