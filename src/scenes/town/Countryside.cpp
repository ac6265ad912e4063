/*
 * Closes the town's edges, except the southern one, and raises the land around it. CloseSide lines
 * an edge with walls, hedges, trees and cottages; RaiseHills then covers the country with a grid
 * of cells, whose corner heights all come from HeightAt. Both draw from the scenery's one random
 * source, so their order affects what grows where.
 */
#include "scenes/town/Cottage.h"
#include "scenes/town/Districts.h"
#include "scenes/town/Furniture.h"
#include "scenes/town/Landmarks.h"
#include "scenes/town/Plants.h"

namespace courier::Town {
namespace {

/// The ground's grid lines, in metres beyond the hedges. The first two rings are level meadow.
constexpr std::array kRings{9.0f, 20.0f, 34.0f, 50.0f, 68.0f, 90.0f, 116.0f, 150.0f, 200.0f};
constexpr std::array kFields{Color::Hex(0x8CC257), Color::Hex(0x7AB552), Color::Hex(0xA3CB5C), Color::Hex(0x6FAC55),
                             Color::Hex(0xD9C863)};

// Ground height at a point, a pure function of the position. Neighbouring cells therefore get
// equal heights at shared corners and meet without gaps.
float HeightAt(const Rect& land, Vec2 point) {
    // Distance to the nearest point of the town's land, and 0 inside it.
    const float distance = glm::distance(point, glm::clamp(point, land.min, land.max));
    // Between about -1.5 and 1.5, so full hills are some 17 to 51 m high. They begin 20 m from the
    // town and reach full height at 140 m.
    const float swell =
        std::sin(point.x * 0.031f + 1) * std::cos(point.y * 0.027f) + 0.5f * std::sin((point.x + point.y) * 0.052f);
    const float hill = SmoothStep(InverseLerp(kRings[1], 140, distance)) * (34 + 11 * swell);

    // On both sides the coast runs out to sea as a headland.
    const float sideways = std::max({land.min.x - point.x, point.x - land.max.x, 0.0f});
    // 100 m to the side of the town this adds 70, so the shore there lies 70 m further south.
    const float inland = point.y - land.min.y + sideways * 0.7f;
    // The seabed falls 0.4 m per metre and levels out at -3 m, below the sea's surface. Hills fade
    // in over the first 70 m inland, which keeps the shore low.
    if (inland < 0) return std::max(inland * 0.4f, 2 * kSeaLevel);
    return TownPlan::kPavementHeight + hill * SmoothStep(inland / 70);
}

// Splits the span into equal steps of about 20 m, then adds the rings on both ends. 128 m gives 6
// steps of 21.3 m. Both ends are lines themselves, so no cell straddles the town's edge. The span
// must be over 10 m to give at least one step.
std::vector<float> GridLines(float low, float high) {
    std::vector<float> lines;
    const int steps = RoundToInt((high - low) / 20);
    for (int i = 0; i <= steps; ++i) lines.push_back(low + (high - low) * i / steps);
    for (float ring : kRings) lines.insert(lines.end(), {low - ring, high + ring});
    // The rings go in as pairs from both sides, and RaiseHills needs neighbouring lines next to
    // each other.
    std::ranges::sort(lines);
    return lines;
}

void RaiseField(Scenery& scenery, const Rect& cell) {
    const Rect& land = scenery.plan.land;
    Random& random = scenery.random;
    std::vector<Vec3> corners;
    for (Vec2 corner : Corners(cell)) corners.push_back(AtHeight(corner, HeightAt(land, corner)));
    const auto [lowest, highest] = std::ranges::minmax(corners, {}, [](const Vec3& corner) { return corner.y; });
    // Entirely under water, so nothing of it would be seen.
    if (highest.y < kSeaLevel) return;

    const bool isBeach = lowest.y < 0, isMeadow = highest.y < 3;
    const Color color = isBeach ? kGravel : isMeadow ? kGrass : random.Pick(kFields);
    // The midpoint of the diagonal that both triangles share. Any point between it and a corner
    // therefore lies on the surface, which is how the trees below find the ground.
    const Vec3 middle = (corners[0] + corners[2]) / 2.0f;
    const Plot plot = scenery.Backdrop(middle);
    for (Vec3& corner : corners) corner -= middle;
    plot.body.Triangle(corners[0], corners[1], corners[2], color);
    plot.body.Triangle(corners[0], corners[2], corners[3], color.Shaded(0.98f));
    // Trees grow on hill cells within 116 m of the town, and about 60% of those stay bare too.
    if (isBeach || isMeadow || !land.Grown(kRings[6]).Contains(cell.Center()) || random.Chance(0.6f)) return;
    for (int i = 0; i < 3; ++i) {
        const Vec3 spot = corners[random.Int(0, 3)] * random.Range(0.2f, 0.9f);
        PlantFarTree(plot.At(spot, spot.x * 30, random.Range(0.9f, 1.5f)));
    }
}

void RaiseHills(Scenery& scenery) {
    const Rect& land = scenery.plan.land;
    const std::vector<float> xs = GridLines(land.min.x, land.max.x), zs = GridLines(land.min.y, land.max.y);
    for (size_t i = 1; i < xs.size(); ++i) {
        for (size_t j = 1; j < zs.size(); ++j) {
            const Rect cell{{xs[i - 1], zs[j - 1]}, {xs[i], zs[j]}};
            const Vec2 center = cell.Center();
            // Leaves out the town and all that lies south of it between its sides. Testing the
            // centre is enough, as the town's edges are grid lines.
            const bool isTownOrBay = center.x > land.min.x && center.x < land.max.x && center.y < land.max.y;
            if (!isTownOrBay) RaiseField(scenery, cell);
        }
    }
    const Vec2 knoll{scenery.plan.pier.Center().x + 50, land.max.y + kRings[3]};
    BuildWindmill(scenery.Backdrop(AtHeight(knoll, HeightAt(land, knoll)), 15, 1.2f));
}

/// The plot lies on the town's edge, with the country towards +Z.
void PlantBoundary(const Plot& plot, float length) {
    Stack(plot.body, {0, 0, 0.2f}, {length, 0.6f, 0.4f}, Weathered(kStone, plot.random));
    // One pillar, at one end of the section; the neighbour supplies the other. The hedge is 0.3 m
    // longer than its section, so that hedges overlap without a gap.
    Stack(plot.body, {length / 2, 0, 0.25f}, {0.6f, 1.5f, 0.6f}, kBrick);
    plot.detail.Box({length / 2, 1.56f, 0.25f}, {0.76f, 0.14f, 0.76f}, kTrim);
    PlantHedge(plot.At({0, 0, 1}), {length + 0.3f, plot.random.Range(1.5f, 1.7f), 1.3f});
    PlantBush(plot.At({plot.random.Range(-0.3f, 0.3f) * length, 0.7f, 1.5f}), 1.2f);
}

void CloseSide(Scenery& scenery, const Side& side) {
    constexpr std::array kTrees{Tree::Poplar, Tree::Linden, Tree::Fir, Tree::Linden, Tree::Maple};
    // A side's own yaw faces outwards, while these plots need their backs to the country.
    const float yaw = side.Yaw() + 180;
    const auto& streets = side.outward.x != 0 ? scenery.plan.streets : scenery.plan.avenues;
    const Vec2 axis = glm::abs(side.Along());

    // A cottage closes the view down each street.
    std::vector<Vec2> cottages;
    for (const TownPlan::Street& street : streets) {
        // Takes the point 8 m outside the edge, drops its part along the edge and puts the
        // street's coordinate there instead. A negative second argument to Point leads outwards, a
        // positive one into the town.
        cottages.push_back(side.Point(0, -8) * (1.0f - axis) + axis * street.at);
        BuildCottage(scenery.At(cottages.back(), yaw), 9.5f);
    }
    const std::vector<float> bays = SpreadEvery(side.length, 12);
    for (size_t i = 0; i < bays.size(); ++i) {
        PlantBoundary(scenery.At(side.Point(bays[i]), yaw), side.length / bays.size());
        if (i % 3 == 2) PlaceLamp(scenery.At(side.Point(bays[i], TownPlan::kPavementWidth - 0.8f)));
        const Vec2 spot = side.Point(bays[i], -scenery.random.Range(4, 13));
        // The tree would crowd a cottage, so this bay goes without one.
        if (std::ranges::any_of(cottages, [&](Vec2 cottage) { return glm::distance(cottage, spot) < 9; })) continue;
        const float size = scenery.random.Range(1, 1.5f);
        PlantTree(scenery.At(spot, 0, size), scenery.random.Pick(kTrees));
    }
    // From a metre below the ground to the top of the tallest hedge.
    scenery.At(side.middle, yaw).Edge({0, -1, 1}, {side.length + 4, Plot::kBarrierHeight + 1, 2}, 2.7f, Layers::kWall);
}

}  // namespace

void BuildCountryside(Scenery& scenery) {
    for (const Side& side : SidesOf(scenery.plan.land)) {
        // The side facing -Y of the plan is the waterfront and gets no hedge.
        if (side.outward.y >= 0) CloseSide(scenery, side);
    }
    RaiseHills(scenery);
}

}  // namespace courier::Town
