#pragma once

#include "scenes/town/Joinery.h"
#include "scenes/town/Signs.h"

namespace courier::Town {

/// A house in a row, wall to wall with its neighbours.
struct TownHouse {
    enum class Roof { Pitched, Gabled, Stepped, Bell, Hipped, Mansard, Turreted };

    /// Walls that face a neighbour or the yard start here: no house is lower.
    static constexpr float kHiddenHeight = 6.5f;
    static constexpr float kDepth = 10;

    float width = kDepth;
    int upperFloors = 2;
    float floorHeight = 3;
    bool onCorner = false;  ///< Its right side faces a street too.
    Roof roof = Roof::Pitched;
    Color wall, tiles, paint;
    WindowStyle windows;
    bool hasBalconies = false;
    const Shop* shop = nullptr;  ///< Without one, it has a front door. Either way the door is in the middle.
    bool isVendor = false;
};

/// The plot lies at the middle of the front wall's foot.
void BuildTownHouse(const Plot& plot, const TownHouse& house);

}  // namespace courier::Town
