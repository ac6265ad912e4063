#pragma once

#include "scenes/town/Plot.h"

namespace courier::Town {

enum class Tree { Linden, Cherry, Maple, Poplar, Fir, Palm };

/// A tree's crown starts above a rider's head. Only one that can be reached needs to be solid.
void PlantTree(const Plot& plot, Tree kind);
void PlantSolidTree(const Plot& plot, Tree kind);
/// A few faces, for the hills.
void PlantFarTree(const Plot& plot);

void PlantBush(const Plot& plot, float radius);
/// A clipped hedge along X.
void PlantHedge(const Plot& plot, const Vec3& size);
/// Blooms of one kind scattered over a patch of (x, z).
void PlantFlowers(const Plot& plot, Vec2 size, int count);
/// A round raised bed.
void PlantFlowerBed(const Plot& plot, float radius);

}  // namespace courier::Town
