#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace courier {

class DataValue;

/// The town seen from above, in (x, z) with north along +Z. Its meshes, colliders, lanes, paths and map all follow
/// from this, so they cannot disagree.
struct TownPlan {
    static constexpr float kLaneWidth = 3.5f;
    static constexpr float kRoadHalfWidth = 4.5f;  ///< From the centre line to the kerb. Roads lie at y = 0.
    static constexpr float kCrossingReach = 9;     ///< Zebra crossings end this far from a junction's centre.
    static constexpr float kPavementWidth = 4;
    static constexpr float kPavementHeight = 0.12f;  ///< Of all walkable ground but the roads.
    static constexpr float kDoorStep = 1.2f;         ///< From a door or gate to its site.
    static constexpr float kSiteClearance = 7;       ///< The pavement is bare this far to each side of a site.

    enum class Quarter { Shops, Terraces, Harbour, Gardens, Park, Square };

    struct Block {
        Rect area;  ///< From kerb to kerb.
        Quarter quarter = Quarter::Shops;

        /// What its pavement surrounds.
        Rect Inner() const { return area.Grown(-kPavementWidth); }
        /// Whether its houses stand wall to wall along the pavement.
        bool HasRows() const { return quarter <= Quarter::Harbour; }
    };

    /// A line of the grid on which the roads lie.
    struct Street {
        std::string name;
        float at = 0;
    };

    /// The spot on the pavement in front of a door.
    struct Site {
        Vec2 position{0};
        Vec2 outward{0, 1};  ///< From the door to the road, unit length.

        /// The way the traffic goes in the nearer lane.
        Vec2 Along() const { return {outward.y, -outward.x}; }
        /// The point of the road's centre line in front of the door.
        Vec2 RoadCenter() const { return position + outward * (kPavementWidth - kDoorStep + kRoadHalfWidth); }
    };

    struct Vendor {
        std::string name, food, emoji;
        Color color;
        Site site;
        Vec2 start{0};  ///< Where a courier sets out: a short, straight ride before the door, on a bare pavement.
    };

    std::vector<Street> avenues;  ///< Running north, from the west; `at` is x.
    std::vector<Street> streets;  ///< Running east, from the south; `at` is z.
    std::vector<Vec2> junctions;  ///< Crossroads, T-junctions and the four bends at the town's corners.
    /// Pairs of junctions, the western or southern one first. Straight, with one lane each way; traffic keeps right.
    std::vector<std::pair<int, int>> roads;
    std::vector<Block> blocks;

    Rect land;             ///< All within the hedges and the quay.
    Rect promenade;        ///< The land's southern strip, from the last kerb to the water.
    Rect pier, pierHead;   ///< From the promenade out to the lighthouse.
    Rect bounds;           ///< Everywhere a player can be: the land and the pier.
    Vec2 squareCenter{0};  ///< Where the clock tower stands.

    std::vector<Vendor> vendors;
    std::vector<Site> customers;
    /// Closed rounds for pedestrians, at kPavementHeight: they cross no road and meet no prop.
    std::vector<std::vector<Vec2>> strolls;

    /// The vendor whose door, or whether a customer's, is within `reach` of a point.
    const Vendor* VendorNear(Vec2 point, float reach) const;
    bool HasCustomerNear(Vec2 point, float reach) const;
};

/// A malformed or inconsistent map throws a DataError with the file, the place and the reason.
TownPlan LoadTownPlan(const std::filesystem::path& file);
TownPlan ReadTownPlan(const DataValue& map);

}  // namespace courier
