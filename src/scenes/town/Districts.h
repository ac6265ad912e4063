#pragma once

#include "scenes/town/Grounds.h"
#include "scenes/town/Scenery.h"

/// The builders of the town's districts. None of them holds a plot while it calls another.
namespace courier::Town {

/// Roads, markings, pavements, and what stands along the kerbs.
void BuildStreets(Scenery& scenery);
void FurnishStreets(Scenery& scenery);
/// Every block of shops, terraces or harbour houses.
void BuildRows(Scenery& scenery);
void BuildGardens(Scenery& scenery, const GardenLayout& gardens);
void BuildPark(Scenery& scenery, const ParkLayout& park);
void BuildSquare(Scenery& scenery, const SquareLayout& square);
/// The southern edge: the promenade, the pier and the sea.
void BuildWaterfront(Scenery& scenery);
/// The other three edges: hedges, and the hills behind them.
void BuildCountryside(Scenery& scenery);

inline constexpr float kSeaLevel = -1.5f;

}  // namespace courier::Town
