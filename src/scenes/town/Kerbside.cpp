#include "scenes/town/Districts.h"
#include "scenes/town/Furniture.h"
#include "scenes/town/Plants.h"

namespace courier::Town {
namespace {

using Quarter = TownPlan::Quarter;

constexpr float kKerbsideInset = 0.8f - TownPlan::kPavementWidth;  // From a block's inner edge.
constexpr float kEntranceBerth = 6;                                // To each side of the ways into a park or a square.

bool IsFree(const TownPlan& plan, Vec2 point) {
    constexpr float kReach = TownPlan::kSiteClearance + 1.3f;
    // A start is seen from behind, by a camera that needs room too.
    const bool hidesStart = std::ranges::any_of(plan.vendors, [&](const TownPlan::Vendor& vendor) {
        return glm::distance(vendor.start - vendor.site.Along() * 2.5f, point) < TownPlan::kSiteClearance;
    });
    return !hidesStart && !plan.VendorNear(point, kReach) && !plan.HasCustomerNear(point, kReach);
}

/// The street or avenue that runs along one side of a block.
const TownPlan::Street& StreetAlong(const TownPlan& plan, const Side& side) {
    const bool isAvenue = side.outward.x != 0;
    const float at = isAvenue ? side.middle.x : side.middle.y;
    return *std::ranges::min_element(isAvenue ? plan.avenues : plan.streets, {},
                                     [&](const TownPlan::Street& street) { return std::abs(street.at - at); });
}

/// Both sides of a street have the same kind, so that it can be told from the next.
Tree TreeOf(const TownPlan& plan, const Side& side, Quarter quarter) {
    constexpr Tree kByStreet[] = {Tree::Linden, Tree::Linden, Tree::Linden, Tree::Linden, Tree::Cherry, Tree::Maple};
    constexpr Tree kByAvenue[] = {Tree::Poplar, Tree::Linden, Tree::Maple, Tree::Cherry, Tree::Linden};
    if (quarter == Quarter::Harbour) return Tree::Poplar;
    const TownPlan::Street* street = &StreetAlong(plan, side);
    return side.outward.x != 0 ? kByAvenue[(street - plan.avenues.data()) % std::size(kByAvenue)]
                               : kByStreet[(street - plan.streets.data()) % std::size(kByStreet)];
}

void PlaceStreetTree(const Plot& plot, Tree kind) {
    Patch(plot.detail, Oval(Vec2(0), Vec2(0.5f), 8), 0.016f, kSoil);
    PlantSolidTree(plot, kind);
}

void PlaceSmallThing(const Plot& plot) {
    constexpr std::array kThings{PlaceBench, PlacePlanter, PlacePlanter, PlaceBench, PlaceLitterBin, PlacePostBox};
    plot.random.Pick(kThings)(plot.At(Vec3(0), 180));
}

/// Mirrored about the middle: from each end a lamp, a tree and something small, and then the same again. The corners
/// stay bare, because riders cut them.
void FurnishSide(Scenery& scenery, const Side& side, Quarter quarter) {
    const bool isBusy = quarter != Quarter::Gardens && quarter != Quarter::Park;
    const bool isOpen = quarter == Quarter::Park || quarter == Quarter::Square;
    const std::vector<float> slots = SpreadEvery(side.length - 1, 6.5f);
    for (size_t i = 0; i < slots.size(); ++i) {
        const Vec2 point = side.Point(slots[i], kKerbsideInset);
        if (!IsFree(scenery.plan, point) || (isOpen && std::abs(slots[i]) < kEntranceBerth)) continue;
        const Plot plot = scenery.At(point, side.Yaw());
        const size_t turn = std::min(i, slots.size() - 1 - i) % 3;
        if (turn == 0 && i > 0) {
            PlaceLamp(plot);
        } else if (turn == 0) {
            const Side crossing{side.Point(-side.length / 2), -side.Along(), 0};
            PlaceStreetSign(plot, scenery.signs.StreetName(StreetAlong(scenery.plan, side)),
                            scenery.signs.StreetName(StreetAlong(scenery.plan, crossing)));
        } else if (turn == 1 && (quarter != Quarter::Shops || i < slots.size() / 2)) {
            PlaceStreetTree(plot, TreeOf(scenery.plan, side, quarter));
        } else if (isBusy && plot.random.Chance(0.6f)) {
            PlaceSmallThing(plot);
        }
    }
}

bool IsAmongShops(const TownPlan& plan, Vec2 point) {
    return std::ranges::any_of(plan.blocks, [&](const TownPlan::Block& block) {
        return block.quarter == Quarter::Shops && block.area.Contains(point);
    });
}

/// From wall to wall, over every road that has shops on both sides.
void HangStreetBunting(Scenery& scenery, Vec2 from, Vec2 to) {
    constexpr float kWall = TownPlan::kRoadHalfWidth + TownPlan::kPavementWidth, kHeight = 7.1f;
    const Vec2 middle = (from + to) / 2.0f, direction = Normalized(to - from), across{direction.y, -direction.x};
    if (!IsAmongShops(scenery.plan, middle + across * kWall) || !IsAmongShops(scenery.plan, middle - across * kWall)) {
        return;
    }
    float slant = 2.5f;
    for (float along : SpreadEvery(glm::distance(from, to) - 2 * kWall, 12)) {
        HangBunting(scenery.At(middle + direction * along, YawOf(AtHeight(direction))), {-kWall, kHeight, slant},
                    {kWall, kHeight, -slant});
        slant = -slant;
    }
}

}  // namespace

void FurnishStreets(Scenery& scenery) {
    const TownPlan& plan = scenery.plan;
    for (const TownPlan::Block& block : plan.blocks) {
        for (const Side& side : SidesOf(block.Inner())) FurnishSide(scenery, side, block.quarter);
    }
    for (const auto& [from, to] : plan.roads) HangStreetBunting(scenery, plan.junctions[from], plan.junctions[to]);
}

}  // namespace courier::Town
