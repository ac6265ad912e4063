#pragma once

#include <utility>
#include <vector>

#include "engine/core/Plane.h"

namespace courier {

/// The roads' centre lines seen from above, in (x, z), as a World system. Roads are straight, with a lane each way.
struct RoadNetwork {
    std::vector<Vec2> junctions;
    std::vector<std::pair<int, int>> roads;
    float laneOffset = 1.75f;  ///< From the centre line to the middle of a lane. Traffic keeps right.

    /// The shortest way along the centre lines, between the points on them that are nearest to `from` and `to`.
    /// Setting off against `heading` counts as `turnCost` metres more. Empty if there is no way.
    std::vector<Vec2> Route(Vec2 from, Vec2 to, Vec2 heading = Vec2(0), float turnCost = 0) const;
};

}  // namespace courier
