/*
 * Lays the surface of the streets: carriageways with their paint, kerbs, pavements and the flat
 * ground boxes that go with them. BuildStreets takes the plan's junctions first, then the roads
 * between them, then the pavement around each block, and last the pavement outside the ring road.
 * The pieces meet because they share kJunctionHalf and kPavement: a road begins where its
 * junction's square ends, and rounded corners join the straight pavements. On a plot, height zero
 * is the top of the pavement, so the road is drawn below zero.
 */
#include "scenes/town/Districts.h"
#include "scenes/town/Furniture.h"

namespace courier::Town {
namespace {

constexpr float kHalf = TownPlan::kRoadHalfWidth, kPavement = TownPlan::kPavementWidth;
constexpr float kRoadY = -TownPlan::kPavementHeight;  // On a plot.
constexpr float kPaintY = kRoadY + 0.015f;
constexpr float kJunctionHalf = kHalf + kPavement;  // To where the rounded kerbs run straight.
constexpr float kKerbWidth = 0.28f, kVergeWidth = 1.05f;
constexpr float kLongestPiece = 30;  // Longer things are cut up, so that each piece lies near its chunk.
constexpr Color kWhitePaint = Color::Hex(0xF1F0E8), kYellowPaint = Color::Hex(0xF6D56B);

/// The plot lies on a junction's centre, with the road running off along +Z.
void PaintCrossing(const Plot& plot) {
    constexpr float kEnd = TownPlan::kCrossingReach;
    for (float x : Spread(2 * kHalf - 0.4f, 8)) {
        plot.body.Floor({{x - 0.3f, kEnd - 2.5f}, {x + 0.3f, kEnd}}, kPaintY, kWhitePaint);
    }
    // The stop line lies 0.8 m beyond the crossing, on the half at negative X. LayRoad turns the
    // plot at the far end by 180 degrees, so a road's two stop lines lie on opposite halves.
    plot.body.Floor({{-TownPlan::kLaneWidth, kEnd + 0.8f}, {-0.1f, kEnd + 1.1f}}, kPaintY, kWhitePaint);
}

/// A stretch along Z, centred on the plot.
void LayCarriageway(const Plot& plot, float length) {
    constexpr float kLane = TownPlan::kLaneWidth + 0.35f;
    const float end = length / 2;
    plot.body.Floor({{-kLane, -end}, {kLane, end}}, kRoadY, Palette::kRoad);
    // Two lighter strips fill what the lanes leave: one from -kHalf - 0.05 to -kLane, the other
    // from kLane to kHalf + 0.05. The extra 5 cm pass the kerb's face, so that no gap shows along
    // it.
    for (float x : {-kHalf - 0.05f, kLane}) {
        plot.body.Floor({{x, -end}, {x + kHalf + 0.05f - kLane, end}}, kRoadY, Palette::kRoad.Shaded(1.22f));
    }
    const Vec2 cover{plot.random.Chance(0.5f) ? -1.75f : 1.75f, plot.random.Range(-0.3f, 0.3f) * length};
    Patch(plot.detail, Oval(cover, Vec2(0.45f), 10), kPaintY, Palette::kRoad.Shaded(0.8f));
}

void LayRoad(Scenery& scenery, Vec2 from, Vec2 to) {
    const Vec2 middle = (from + to) / 2.0f, direction = Normalized(to - from);
    // The roads run between junction centres, so both junction squares come off the length.
    const float yaw = YawOf(AtHeight(direction)), length = glm::distance(from, to) - 2 * kJunctionHalf;
    const std::vector<float> pieces = SpreadEvery(length, kLongestPiece);
    // Dividing by the number of pieces makes them meet end to end: three pieces of an 84 m road
    // are 28 m each.
    for (float along : pieces) LayCarriageway(scenery.At(middle + direction * along, yaw), length / pieces.size());
    for (float along : SpreadEvery(length - 3, 5)) {
        scenery.At(middle + direction * along, yaw).body.Floor({{-0.08f, -1.2f}, {0.08f, 1.2f}}, kPaintY, kYellowPaint);
    }
    PaintCrossing(scenery.At(from, yaw));
    PaintCrossing(scenery.At(to, yaw + 180));
}

/// The plot lies on the pavement's inner edge, with the kerb towards −Z.
void LayPavement(const Plot& plot, float length, Color verge) {
    // The Z of the kerb's inner edge. From the road inwards come 0.28 m of kerb, 1.05 m of verge,
    // then paving up to zero, so kPavement must exceed 1.33 m.
    const float end = length / 2, kerb = kKerbWidth - kPavement;
    Face(plot.body, {0, kRoadY, -kPavement}, {length, -kRoadY}, kKerb.Shaded(0.9f));
    plot.body.Floor({{-end, -kPavement}, {end, kerb}}, 0, kKerb);
    Pave(plot, {{-end, kerb}, {end, kerb + kVergeWidth}}, 1.35f, verge);
    Pave(plot, {{-end, kerb + kVergeWidth}, {end, 0}}, 1.35f, Palette::kPavement);
}

void LayPavementAlong(Scenery& scenery, const Side& innerEdge, Color verge) {
    const std::vector<float> pieces = SpreadEvery(innerEdge.length, kLongestPiece);
    for (float along : pieces) {
        LayPavement(scenery.At(innerEdge.Point(along), innerEdge.Yaw()), innerEdge.length / pieces.size(), verge);
    }
}

/// A quarter circle about the plot, from +X round to −Z.
void LayCorner(const Plot& plot) {
    constexpr int kSteps = 6;
    constexpr float kInside = kPavement - kKerbWidth;
    for (int i = 0; i < kSteps; ++i) {
        // Yaw 90 is +X and 180 is −Z, so the six steps take 15 degrees each. A step ends in the
        // direction where the next one starts, which leaves no crack.
        const Vec3 a = DirectionOfYaw(90 + 90.0f * i / kSteps), b = DirectionOfYaw(90 + 90.0f * (i + 1) / kSteps);
        const Vec3 drop = kUp * kRoadY;
        plot.body.Triangle(Vec3(0), a * kInside, b * kInside, Palette::kPavement.Shaded(i % 2 == 0 ? 1.018f : 0.982f));
        plot.body.Quad(a * kInside, a * kPavement, b * kPavement, b * kInside, kKerb);
        plot.body.Quad(a * kPavement, a * kPavement + drop, b * kPavement + drop, b * kPavement, kKerb.Shaded(0.9f));
    }
}

/// Two crossed boxes and one turned box at each corner follow the rounded kerb to within a hand or two.
void AddBlockGround(Scenery& scenery, const Rect& area) {
    // Half the diagonal of a turned box is kCut * √2 * √2 / 2 = kCut, and its centre lies kCut
    // inside both edges. Its tips therefore touch the edges just where the crossed boxes end.
    // Change the cut in all three places together.
    constexpr float kCut = 0.66f * kPavement;
    const Vec3 center = AtHeight(area.Center(), TownPlan::kPavementHeight);
    scenery.AddGround(center, area.Size() - Vec2(2 * kCut, 0));
    scenery.AddGround(center, area.Size() - Vec2(0, 2 * kCut));
    for (Vec2 corner : Corners(area.Grown(-kCut))) {
        scenery.AddGround(AtHeight(corner, center.y), Vec2(kCut * std::sqrt(2.0f)), 45);
    }
}

Color VergeOf(TownPlan::Quarter quarter) {
    switch (quarter) {
        case TownPlan::Quarter::Shops:
        case TownPlan::Quarter::Square:
            return kBrick.MixedWith(Palette::kPavement, 0.3f);
        case TownPlan::Quarter::Gardens:
        case TownPlan::Quarter::Park:
            return kGrass;
        case TownPlan::Quarter::Harbour:
            return kSlate.MixedWith(Palette::kPavement, 0.62f);
        default:
            return kStone.Shaded(0.94f);
    }
}

void LayBlockPavement(Scenery& scenery, const TownPlan::Block& block) {
    for (const Side& side : SidesOf(block.Inner())) {
        LayPavementAlong(scenery, side, VergeOf(block.quarter));
        LayCorner(scenery.At(side.Point(side.length / 2), side.Yaw()));
    }
    AddBlockGround(scenery, block.area);
}

/// The pavement outside the ring road. Its southern side is a part of the promenade.
void LayOuterPavement(Scenery& scenery) {
    const TownPlan& plan = scenery.plan;
    const Rect rim{{plan.land.min.x, plan.promenade.max.y - kPavement}, plan.land.max};
    for (const Side& side : SidesOf(rim)) {
        // Turned round, so that the kerb faces the ring road and not the land's edge. A pavement's
        // width is left out at both ends for the square corners paved below.
        const Side inward{side.middle, -side.outward, side.length - 2 * kPavement};
        const auto quarter = side.outward.y < 0 ? TownPlan::Quarter::Harbour : TownPlan::Quarter::Gardens;
        LayPavementAlong(scenery, inward, VergeOf(quarter));
        Pave(scenery.At(side.Point(side.length / 2), side.Yaw()), {{-kPavement, 0}, {0, kPavement}}, 1.35f,
             Palette::kPavement);
        scenery.AddGround(AtHeight(side.Point(0, kPavement / 2), TownPlan::kPavementHeight), {side.length, kPavement},
                          side.Yaw());
    }
}

}  // namespace

void BuildStreets(Scenery& scenery) {
    const TownPlan& plan = scenery.plan;
    scenery.AddGround(AtHeight(plan.land.Center()), plan.land.Size());
    for (Vec2 junction : plan.junctions) {
        // The square reaches a pavement's width beyond the carriageway on each side, since road
        // shows in its corners outside the rounded kerbs.
        scenery.At(junction).body.Floor(Rect{}.Grown(kJunctionHalf), kRoadY, Palette::kRoad);
    }
    for (const auto& [from, to] : plan.roads) LayRoad(scenery, plan.junctions[from], plan.junctions[to]);
    for (const TownPlan::Block& block : plan.blocks) LayBlockPavement(scenery, block);
    LayOuterPavement(scenery);
}

}  // namespace courier::Town
