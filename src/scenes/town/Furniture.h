#pragma once

#include "scenes/town/Plot.h"

namespace courier::Town {

void PlaceLamp(const Plot& plot);
void PlaceBench(const Plot& plot);
void PlacePlanter(const Plot& plot);
void PlaceLitterBin(const Plot& plot);
void PlacePostBox(const Plot& plot);
/// A post with one name plate along X and another along Z.
void PlaceStreetSign(const Plot& plot, const Rect& alongX, const Rect& alongZ);
/// A table between two chairs, in a row along X. It is not solid by itself.
void PlaceTable(const Plot& plot, Color color);
void PlaceParasolTable(const Plot& plot, Color color);
/// A string of pennants that sags between two points.
void HangBunting(const Plot& plot, const Vec3& from, const Vec3& to);
/// Posts and rails along X. It is not solid by itself.
void PlaceRailing(const Plot& plot, float length, Color color);

/// Slabs of about `slab` metres in slightly differing shades, on the plot's level.
void Pave(const Plot& plot, const Rect& area, float slab, Color color);

}  // namespace courier::Town
