#pragma once

#include <vector>

#include "engine/render/Bitmap.h"
#include "scenes/town/TownPlan.h"

namespace courier {

class World;

/// Where a person can walk, as Navigation::Build takes it.
struct TownFooting {
    std::vector<Rect> ground;
    std::vector<std::vector<Vec2>> obstacles;  ///< Convex outlines.
};

/// Builds the town's meshes and colliders, the same every time.
TownFooting BuildTown(World& world, const TownPlan& plan);

/// The town from above, with north at the top.
struct TownMap {
    Sprite picture;
    Rect area;  ///< The (x, z) that it covers.
};

TownMap PaintTownMap(const TownPlan& plan);

}  // namespace courier
