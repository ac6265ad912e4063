#pragma once

#include "scenes/town/Plot.h"

namespace courier::Town {

inline constexpr float kCottageDepth = 7;

/// A detached house, finished on all sides, with a porch before the door in the middle of its front. The plot lies
/// at the foot of that door.
void BuildCottage(const Plot& plot, float width);

}  // namespace courier::Town
