#pragma once

#include "scenes/town/Plot.h"

/// The plot lies in the middle of a roof's underside, and `size` is the (x, z) of the walls below it.
namespace courier::Town {

/// The ridge runs along X, with a gable of `wall` at each end.
void RaiseGableRoof(const Plot& plot, Vec2 size, float rise, Color tiles, Color wall);
/// Slopes on all four sides.
void RaiseHipRoof(const Plot& plot, Vec2 size, float rise, Color tiles);
/// A steep storey under a shallow cap.
void RaiseMansardRoof(const Plot& plot, Vec2 size, Color tiles);

/// A moulding around the top of the walls; a roof sits kCorniceHeight above it.
inline constexpr float kCorniceHeight = 0.4f;
void RunCornice(const Plot& plot, Vec2 size);

/// The plot lies at the foot of the dormer's front.
void AddDormer(const Plot& plot, Color tiles, Color wall);
void AddChimney(const Plot& plot, float height);

}  // namespace courier::Town
