/*
 * Builds the town's southern edge from the plan's promenade, pier and pier head: walkable decks,
 * their furniture, the quay around them, and the sea with its boats. BuildWaterfront lays the
 * ground of the three decks first and then calls one builder for each part. What stands on the
 * decks is placed on plots from Scenery::At, while water, rocks and boats take theirs from
 * Backdrop at sea level. BuildPier and MoorBoats draw from the same scenery.random, so one more
 * draw in the first moves the boats of the second.
 */
#include "scenes/town/Boats.h"
#include "scenes/town/Districts.h"
#include "scenes/town/Furniture.h"
#include "scenes/town/Joinery.h"
#include "scenes/town/Landmarks.h"
#include "scenes/town/Plants.h"
#include "scenes/town/Roofs.h"

namespace courier::Town {
namespace {

// The same height as the pavements, so that there is no step between town and promenade.
constexpr float kDeck = TownPlan::kPavementHeight;
constexpr float kSeaReach = 420;  // Far into the haze.

/// The edge from one point to another, with the sea on its left: wall, railing, and a barrier that cannot be jumped.
void BuildQuay(Scenery& scenery, Vec2 from, Vec2 to) {
    const Vec2 direction = Normalized(to - from);
    // The quarter turn away from the heading puts the sea on the plot's -Z side, which is why
    // wall, kerb and railing all sit at a negative z.
    const float yaw = YawOf(AtHeight(direction)) + 90, length = glm::distance(from, to);
    const std::vector<float> bays = SpreadEvery(length, 8);
    // Taken from the number of bays rather than from the 8 asked for, so that they fill the edge
    // exactly: five bays on an edge of 44 are 8.8 long.
    const float bay = length / bays.size();
    for (float along : bays) {
        const Plot plot = scenery.At((from + to) / 2.0f + direction * along, yaw);
        // Starts half a metre under water and ends level with the plot: with a sea level of -2 it
        // would run from -2.5 to 0. The extra 0.6 of width overlaps the next bay and closes the
        // corners.
        Face(plot.body, {0, kSeaLevel - 0.5f, -0.3f}, {bay + 0.6f, 0.5f - kSeaLevel}, kStone);
        Face(plot.body, {0, kSeaLevel, -0.33f}, {bay + 0.6f, 0.35f}, kStone.MixedWith(kHedge, 0.5f).Shaded(0.7f));
        plot.body.Box({0, 0.04f, -0.1f}, {bay + 0.4f, 0.16f, 0.6f}, kKerb);
        PlaceRailing(plot.At({0, 0, -0.1f}), bay, kWhite);
        // A post at one end of the bay only, because the next bay, or the next edge at a corner,
        // brings the post for the other.
        Stack(plot.body, {bay / 2, 0, -0.1f}, {0.4f, 1.25f, 0.4f}, kKerb);
        Bud(plot.detail, {bay / 2, 1.38f, -0.1f}, 0.22f, Palette::kBlue);
    }
    // From a metre below the deck to the railing's top.
    scenery.At((from + to) / 2.0f, yaw)
        .Edge({0, -1, -0.9f}, {length, Plot::kBarrierHeight + 1, 2}, 1 + Plot::kRailHeight);
}

void BuildQuays(Scenery& scenery) {
    const Rect &land = scenery.plan.land, &pier = scenery.plan.pier, &head = scenery.plan.pierHead;
    // Runs west from the land's south-eastern corner, out along the pier's eastern side, round the
    // head and back, then on to the south-western corner. This order keeps the sea on the left, as
    // BuildQuay needs. No edge crosses either end of the pier, so the way to the lighthouse stays
    // open.
    const Vec2 shore[] = {{land.max.x, land.min.y}, pier.max, {pier.max.x, pier.min.y}, head.max,
                          {head.max.x, head.min.y}, head.min, {head.min.x, head.max.y}, pier.min,
                          {pier.min.x, pier.max.y}, land.min};
    for (size_t i = 1; i < std::size(shore); ++i) BuildQuay(scenery, shore[i - 1], shore[i]);
}

/// Boards that run along Z, side by side.
void LayBoards(const Plot& plot, Vec2 size) {
    // Half a metre is only the width aimed at; the boards share size.x evenly and so leave no gap
    // at the sides.
    const std::vector<float> boards = SpreadEvery(size.x, 0.5f);
    const float half = size.x / boards.size() / 2;
    constexpr Color kBoards = Color::Hex(0xD2A877);
    for (float x : boards) {
        plot.detail.Floor({{x - half, -size.y / 2}, {x + half, size.y / 2}}, 0, Weathered(kBoards, plot.random, 0.06f));
    }
    // One plain floor over the same area replaces the single boards, in the colour from which each
    // of them is weathered.
    plot.distant.Floor({-size / 2.0f, size / 2.0f}, 0, kBoards);
}

/// A striped hut with its door towards the sea.
void BuildBeachHut(const Plot& plot, Color paint) {
    constexpr Vec2 kSize{2.2f, 2.2f};
    constexpr float kHeight = 2.4f;
    for (const Side& side : SidesOf({-kSize / 2.0f, kSize / 2.0f})) {
        const Plot wall = plot.At(AtHeight(side.middle), side.Yaw());
        Face(wall.body, Vec3(0), {side.length, kHeight}, paint);
        for (float x : Spread(side.length, 4)) Face(wall.body, {x, 0, -0.02f}, {0.26f, kHeight}, kTrim);
    }
    // Twice as far out as the stripes' 0.02, so that the door covers them.
    Face(plot.body, {0, 0, -kSize.y / 2 - 0.04f}, {0.9f, 2}, paint.Shaded(0.8f));
    FitRoundWindow(plot.At({0, 1.35f, -kSize.y / 2 - 0.04f}), 0.17f);
    plot.body.Box(kUp * kHeight, AtHeight(kSize + Vec2(0.6f, 0.06f), 0.1f), kTrim);
    // The hut is square, so the quarter turn needs no swapped size.
    RaiseGableRoof(plot.At(kUp * (kHeight + 0.05f), 90), kSize, 1, paint.Shaded(0.85f), paint);
}

void BuildBeachHuts(const Plot& plot) {
    constexpr float kLength = 8.6f;
    // Only the first paint is drawn by lot. The huts then take consecutive accents, so neighbours
    // differ.
    size_t turn = plot.random.Int(0, 3);
    for (float x : Spread(kLength + 0.6f, 3)) {
        BuildBeachHut(plot.At({x, 0, 0}), Palette::kAccents[turn++ % Palette::kAccents.size()]);
    }
    // One collider for the whole row, so that nobody gets caught in the gaps between the huts.
    plot.Solid(Vec3(0), {kLength, 3.4f, 2.4f}, Layers::kWall);
}

/// From the water inland: a boardwalk, and then palms and seats on paving that reaches the road's pavement.
void LayPromenade(Scenery& scenery) {
    constexpr float kBoardwalk = 5.5f, kBay = 12;
    const TownPlan& plan = scenery.plan;
    // The last strip before the kerb is the road's pavement and is left out here: a promenade 20
    // deep is paved for 16.
    const float length = plan.promenade.Size().x, depth = plan.promenade.Size().y - TownPlan::kPavementWidth;
    const std::vector<float> bays = SpreadEvery(length, kBay);
    const float half = length / bays.size() / 2;
    for (size_t i = 0; i < bays.size(); ++i) {
        // Each plot lies at the water's edge in the middle of its bay, with +Z leading inland, so
        // a z below is a distance from the quay.
        const Vec2 edge{plan.promenade.Center().x + bays[i], plan.promenade.min.y};
        const Plot plot = scenery.At(edge);
        LayBoards(plot.At({0, 0, kBoardwalk / 2}), {2 * half, kBoardwalk});
        Pave(plot, {{-half, kBoardwalk}, {half, depth}}, 1.8f, kGravel.MixedWith(kKerb, 0.5f));
        // Comes after the floors, so a bay within 9 of the pier's centre line loses its props but
        // not its paving.
        if (std::abs(edge.x - plan.pier.Center().x) < kBay * 0.75f) continue;  // The way to the pier stays open.

        // Bays 0, 6, 12 and so on get huts; of the rest, even ones get tables and odd ones a lamp
        // with benches. Bays skipped at the pier still count, so the pattern does not shift.
        if (i % 6 == 0) {
            BuildBeachHuts(plot.At({0, 0, depth - 2}));
            continue;
        }
        PlantSolidTree(plot.At({0, 0, depth - 0.8f}, 0, 1.15f), Tree::Palm);
        Patch(plot.detail, Oval({0, depth - 0.8f}, Vec2(0.7f), 8), 0.016f, kSoil);
        const Plot seat = plot.At({0, 0, kBoardwalk + 0.9f});
        if (i % 2 == 0) {
            for (float x : {-3.0f, 3.0f}) PlaceParasolTable(seat.At({x, 0, 0.4f}), plot.random.Pick(Palette::kAccents));
        } else {
            PlaceLamp(seat);
            for (float x : {-3.2f, 3.2f}) PlaceBench(seat.At({x, 0, 0}));
        }
    }
}

void BuildPier(Scenery& scenery) {
    const Rect &pier = scenery.plan.pier, &head = scenery.plan.pierHead;
    // Boards run along a plot's Z, so the plot is turned and the size swapped to lay them across
    // the pier: one 6 wide and 40 long passes {40, 6}.
    LayBoards(scenery.At(pier.Center(), 90), {pier.Size().y, pier.Size().x});
    Pave(scenery.At(head.Center()), {-head.Size() / 2.0f, head.Size() / 2.0f}, 2, kStone);
    BuildLighthouse(scenery.At(head.Center(), 180));
    for (float z : Spread(pier.Size().y, 3)) {
        const Plot plot = scenery.At(pier.Center() + Vec2(0, z));
        const float edge = pier.Size().x / 2 - 0.2f;
        for (float x : {-edge, edge}) PlaceLamp(plot.At({x, 0, 0}));
        HangBunting(plot, {-edge, 3.75f, 0}, {edge, 3.75f, 0});
    }
    for (Vec2 point : RoundedOutline(head.Grown(1.6f), 7, 4)) {
        // No rocks on the landward side, where the pier arrives.
        if (point.y > head.max.y) continue;
        const float size = scenery.random.Range(1.3f, 2.1f);
        // The rock's turn comes from its position, which varies it without another random draw.
        Lump(scenery.Backdrop(AtHeight(point, kSeaLevel), point.x * 40).body, Vec3(0), {size, size * 0.7f, size * 1.2f},
             Weathered(kStone.Shaded(0.8f), scenery.random, 0.1f));
    }
}

/// Turquoise by the quay and blue further out, flecked with ripples.
void FillSea(Scenery& scenery) {
    constexpr float kBand = 4, kStrip = 80;
    constexpr int kBands = 14;
    const Rect& land = scenery.plan.land;
    const float width = land.Size().x + 2 * kSeaReach;
    const std::vector<float> strips = SpreadEvery(width, kStrip);
    const float half = width / strips.size() / 2;
    for (float x : strips) {
        // Turned by 180 degrees, so that +Z leads out to sea and the bands count away from the
        // quay.
        const Plot plot = scenery.Backdrop({land.Center().x + x, kSeaLevel, land.min.y}, 180);
        for (int band = 0; band <= kBands; ++band) {
            // Band 0 covers -1 to 3, starting behind the quay's line so that no gap shows, and
            // band 13 ends at 55. The extra band 14, in the full deep colour, goes on from there
            // to kSeaReach.
            const Rect water{{-half, band * kBand - 1}, {half, band == kBands ? kSeaReach : (band + 1) * kBand - 1}};
            plot.body.Floor(water, 0, kShallows.MixedWith(kDeepWater, float(band) / kBands));
        }
        for (int i = 0; i < 130; ++i) {
            const Vec2 at{plot.random.Range(-half, half), plot.random.Range(2, 130)};
            // Ripples grow with distance, to twice the size at 70, so that they still show far
            // out.
            const float size = plot.random.Range(0.6f, 1.6f) * (1 + at.y / 70);
            Patch(plot.body, Oval(at, {size, size * 0.14f}, 4), 0.04f, kShallows.MixedWith(kWhite, 0.55f));
        }
    }
}

void MoorBoats(Scenery& scenery) {
    constexpr std::array kBoats{FloatSailingBoat, FloatFishingBoat, FloatSailingBoat, FloatRowingBoat,
                                FloatFishingBoat};
    const TownPlan& plan = scenery.plan;
    Random& random = scenery.random;
    size_t turn = 0;
    for (float along : SpreadEvery(plan.land.Size().x - 30, 15)) {
        const float x = plan.land.Center().x + along;
        // Keeps the pier clear. The turn has not advanced yet, so the next boat carries on the
        // sequence of kBoats.
        if (std::abs(x - plan.pier.Center().x) < 17) continue;
        const Vec3 berth{x, kSeaLevel, plan.land.min.y - random.Range(7, 16)};
        kBoats[turn++ % kBoats.size()](scenery.Backdrop(berth, random.Range(50, 130)));
        // The turn has already advanced, so the first, third and fifth boats are those that get a
        // sailing boat further out.
        if (turn % 2 == 0) continue;
        const Vec3 offshore{x, kSeaLevel, plan.land.min.y - random.Range(35, 115)};
        FloatSailingBoat(scenery.Backdrop(offshore, random.Range(240, 300), 1.2f));
    }
}

}  // namespace

void BuildWaterfront(Scenery& scenery) {
    const TownPlan& plan = scenery.plan;
    for (const Rect& deck : {plan.promenade, plan.pier, plan.pierHead}) {
        scenery.AddGround(AtHeight(deck.Center(), kDeck), deck.Size());
    }
    LayPromenade(scenery);
    BuildQuays(scenery);
    BuildPier(scenery);
    FillSea(scenery);
    MoorBoats(scenery);
}

}  // namespace courier::Town
