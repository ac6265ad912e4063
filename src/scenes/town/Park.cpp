/*
 * Lays out the park around its pond: lawn and walk first, then the four entrances with their
 * borders, the bandstand, and last the lamps, benches and trees that have to keep clear of them.
 * ParkLayout supplies the shared measurements. It is used in two forms: in town coordinates to
 * place plots, and moved to the origin for shapes drawn in the plot at the park's centre.
 */
#include "scenes/town/Boats.h"
#include "scenes/town/Districts.h"
#include "scenes/town/Furniture.h"
#include "scenes/town/Plants.h"

namespace courier::Town {
namespace {

constexpr float kHalfPath = ParkLayout::kPathWidth / 2;
// Both lie above the lawn at height 0, so that flat surfaces never share a level with it. The pond
// is not dug out: its water rests on the lawn inside a raised kerb.
constexpr float kPathY = 0.018f, kWaterY = 0.05f;
constexpr float kBandstandRadius = 5;
constexpr std::array kParkTrees{Tree::Linden, Tree::Linden, Tree::Linden, Tree::Cherry,
                                Tree::Cherry, Tree::Maple,  Tree::Fir,    Tree::Poplar};

float YawTowards(Vec2 from, Vec2 to) {
    return YawOf(AtHeight(to - from));
}

void MowLawn(const Plot& plot, Vec2 size) {
    const std::vector<float> stripes = SpreadEvery(size.x, 4);
    // Taken from the number of stripes rather than the spacing asked for, so that they meet edge
    // to edge and fill the lawn exactly.
    const float half = size.x / stripes.size() / 2;
    for (size_t i = 0; i < stripes.size(); ++i) {
        plot.body.Floor({{stripes[i] - half, -size.y / 2}, {stripes[i] + half, size.y / 2}}, 0,
                        kGrass.Shaded(i % 2 == 0 ? 1.025f : 0.975f));
    }
}

void RailOff(const Plot& plot, const std::vector<Vec2>& outline, Color color) {
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        // A railing runs along X while the yaw gives the direction of Z, hence the extra quarter
        // turn. The modulo above closes the ring.
        PlaceRailing(plot.At(AtHeight((from + to) / 2.0f), YawTowards(from, to) + 90), glm::distance(from, to), color);
    }
}

void GrowReeds(const Plot& plot) {
    for (int i = 0; i < 12; ++i) {
        const Vec3 root = AtHeight(plot.random.InUnitDisc() * 0.7f), width = DirectionOfYaw(i * 50.0f) * 0.08f;
        // The tip is half as far out again as the root, so the clump spreads as it rises.
        Leaf(plot.detail, root - width, root + width, root * 1.5f + kUp * plot.random.Range(1, 1.7f), Palette::kLeaves);
    }
}

void FloatDuck(const Plot& plot) {
    Lump(plot.detail, kUp * 0.1f, {0.22f, 0.18f, 0.36f}, kWhite);
    Lump(plot.detail, {0, 0.38f, 0.22f}, Vec3(0.13f), kWhite);
    Bud(plot.detail, {0, 0.36f, 0.37f}, 0.07f, Palette::kAmber);
}

/// `park` is centred on the plot.
void FillPond(const Plot& plot, const ParkLayout& park) {
    // Negative outsets shrink the oval: the stone edge is 0.5 wide, and the deep water starts 4 in
    // from the bank.
    const auto bank = park.Pond(), shore = park.Pond(-0.5f), deep = park.Pond(-4);
    // These three bands form the kerb: up the outside, across the top and down the inside, to
    // below the water.
    Band(plot.body, bank, 0, bank, 0.4f, kStone);
    Band(plot.body, bank, 0.4f, shore, 0.4f, kKerb);
    Band(plot.body, shore, 0.4f, shore, 0, kStone);
    Band(plot.body, shore, kWaterY, park.Pond(-1.8f), kWaterY, kShallows);
    Band(plot.body, park.Pond(-1.8f), kWaterY, deep, kWaterY, kShallows.MixedWith(kDeepWater, 0.2f));
    for (size_t i = 0; i < shore.size(); ++i) {
        // Each pad falls between a fifth of the way out from the shore and the edge of the deep
        // water, so the middle stays open for the island and the boats.
        const Vec2 pad = Lerp(shore[i], deep[i], plot.random.Range(0.2f, 1));
        Patch(plot.body, Oval(pad, Vec2(plot.random.Range(0.3f, 0.55f)), 7), kWaterY + 0.02f, Palette::kLeaves);
        if (i % 3 == 0) Bud(plot.body, AtHeight(pad, 0.15f), 0.16f, kPetals[1]);
        if (i % 7 < 2) GrowReeds(plot.At(AtHeight(Lerp(shore[i], deep[i], 0.3f))));
        if (i % 5 == 0) FloatDuck(plot.At(AtHeight(deep[i], kWaterY), i * 70.0f));
    }
    Patch(plot.body, deep, kWaterY, kShallows.MixedWith(kDeepWater, 0.4f));
    Turn(plot.body, Vec3(0), {{4.2f, 0}, {3.7f, 0.3f}}, kGravel, 9);
    Turn(plot.body, Vec3(0), {{3.7f, 0.3f}, {2, 0.8f}, {0, 0.9f}}, kGrass, 9);
    PlantTree(plot.At(kUp * 0.7f, 0, 1.6f), Tree::Cherry);
    for (float side : {-1.0f, 1.0f}) {
        // The sign flips both coordinates, which puts the two boats on opposite sides of the
        // island, at yaws of 120 and -20.
        FloatRowingBoat(plot.At(AtHeight(park.pondRadii * Vec2(0.5f, -0.3f) * side, kWaterY), 50 + side * 70));
    }
    RailOff(plot, park.Pond(-0.2f), kTrim);
    // A railing is not solid by itself, so the outline of the bank is what keeps riders out of the
    // water.
    plot.SolidOutline(bank, Plot::kRailHeight);
}

void BuildBandstand(const Plot& plot) {
    constexpr float kRadius = kBandstandRadius, kFloor = 0.9f, kEaves = 4.3f;
    Turn(plot.body, Vec3(0), {{kRadius, 0}, {kRadius, kFloor - 0.15f}}, kBrick, 8);
    Turn(plot.body, kUp * kFloor, {{kRadius + 0.15f, -0.15f}, {kRadius + 0.15f, 0}, {0, 0}}, kTrim, 8);
    Turn(plot.body, kUp * kEaves, {{0, 0}, {kRadius + 0.5f, 0}, {kRadius + 0.5f, 0.3f}}, kTrim, 8);
    Turn(plot.body, kUp * kEaves, {{kRadius + 0.6f, 0.3f}, {2.6f, 1.3f}, {0.9f, 2.7f}, {0.15f, 3.9f}}, kCopper, 8);
    Lump(plot.body, kUp * (kEaves + 4.1f), Vec3(0.35f), kBrass);

    const Plot corners = plot.At(Vec3(0), 22.5f);  // From the middle of a side round to a corner.
    const std::vector<Vec2> posts = Oval(Vec2(0), Vec2(kRadius - 0.3f), 8);
    for (size_t i = 0; i < posts.size(); ++i) {
        Bar(corners.body, AtHeight(posts[i], kFloor), AtHeight(posts[i], kEaves), 0.13f, kTrim, 6);
        HangBunting(corners, AtHeight(posts[i], kEaves - 0.1f), AtHeight(posts[(i + 1) % posts.size()], kEaves - 0.1f));
    }
    RailOff(corners.At(kUp * kFloor), posts, kTrim);
    // Measured from the ground, so it needs the floor's height as well as the rail's. The whole
    // stand is closed to riders.
    corners.SolidOutline(Oval(Vec2(0), Vec2(kRadius + 0.1f), 8), kFloor + Plot::kRailHeight);
}

/// The plot lies at the park's edge, and the path runs in along +Z.
void LayEntrance(const Plot& plot, float length) {
    // The path overlaps the walk where they meet. That does not show, because both have the same
    // height and colour.
    plot.body.Floor({{-kHalfPath, 0}, {kHalfPath, length}}, kPathY, kGravel);
    for (float x : {-kHalfPath - 0.9f, kHalfPath + 0.9f}) {
        Stack(plot.body, {x, 0, 0.8f}, {0.9f, 2.4f, 0.9f}, kBrick);
        plot.body.Box({x, 2.48f, 0.8f}, {1.15f, 0.18f, 1.15f}, kTrim);
        Lump(plot.body, {x, 2.9f, 0.8f}, Vec3(0.42f), kTrim);
        plot.Solid({x, 0, 0.8f}, {0.9f, 3, 0.9f});
        PlantFlowerBed(plot.At({x * 1.9f, 0, length * 0.45f}), 2);
    }
}

/// A low hedge with a flower border before it, along X.
void PlantBorder(const Plot& plot, float length) {
    PlantHedge(plot.At({0, 0, 1.35f}), {length, 0.85f, 0.9f});
    for (float x : SpreadEvery(length, 3)) {
        const Plot clump = plot.At({x, 0, 0.6f});
        Lump(clump.detail, Vec3(0), {1.6f, 0.35f, 0.5f}, Palette::kLeaves);
        PlantFlowers(clump.At(kUp * 0.18f), {2.6f, 0.5f}, 8);
    }
    // One solid covers hedge and flowers: it reaches from z = 0.2 to 1.8, where the hedge ends.
    plot.Solid({0, 0, 1}, {length, 0.85f, 1.6f});
}

void SpreadPicnic(const Plot& plot) {
    const Color color = plot.random.Pick(Palette::kAccents);
    for (int i = 0; i < 16; ++i) {
        const Vec2 corner = Vec2(i % 4 - 2, i / 4 - 2) * 0.55f;
        // Adding the row number shifts the colours by one in each row. With four squares to a row,
        // i alone would give stripes.
        plot.detail.Floor({corner, corner + 0.55f}, kPathY, (i + i / 4) % 2 == 0 ? color : kTrim);
    }
    Stack(plot.detail, {0.5f, 0, 0.4f}, {0.5f, 0.28f, 0.35f}, kWood);
}

void ScatterDaisies(const Plot& plot) {
    const Color petals = plot.random.Pick(kPetals);
    for (int i = 0; i < 9; ++i) Bud(plot.detail, AtHeight(plot.random.InUnitDisc() * 1.8f, 0.07f), 0.1f, petals);
}

void FurnishWalk(Scenery& scenery, const ParkLayout& park) {
    const std::vector<Vec2> verge = park.Walk(kHalfPath + 0.7f);
    for (size_t i = 2; i < verge.size(); i += 2) {
        // Of the 32 points, 0, 8, 16 and 24 lie on the axes, where the paths arrive. That leaves
        // lamps at 4, 12, 20 and 28 and benches at the other even points. It relies on the number
        // of corners being divisible by 8.
        if (i % (verge.size() / 4) == 0) continue;  // A path joins here.
        (i % 4 == 0 ? PlaceLamp : PlaceBench)(scenery.At(verge[i], YawTowards(park.center, verge[i])));
    }
}

/// Far enough apart to ride between, and clear of the paths, the walk and the bandstand.
void PlantGroves(Scenery& scenery, const ParkLayout& park, Vec2 bandstand) {
    for (float x : SpreadEvery(park.lawn.Size().x - 8, 9)) {
        for (float z : SpreadEvery(park.lawn.Size().y - 8, 9)) {
            // The shift is at most 2.6 each, so neighbours on a grid of 9 still keep about 3.8
            // between them.
            const Vec2 offset = Vec2(x, z) + scenery.random.InUnitDisc() * 2.6f, point = park.center + offset;
            // Rules out a cross-shaped strip along both axes, 9.5 to each side, which holds all
            // four paths.
            const bool onPath = std::min(std::abs(offset.x), std::abs(offset.y)) < 9.5f;
            // Dividing by the radii turns the oval into a unit circle, so a length below 1 means
            // inside. The margin of 6 covers the outer half of the walk and its lamps and benches.
            const bool byPond = glm::length(offset / (park.walkRadii + 6.0f)) < 1;
            if (onPath || byPond || glm::distance(point, bandstand) < kBandstandRadius + 7) continue;
            ScatterDaisies(scenery.At(point + Vec2(1.5f, -2)));
            if (scenery.random.Chance(0.2f)) {
                SpreadPicnic(scenery.At(point, x * 7));
                // A picnic takes the tree's place at this point.
                continue;
            }
            const float size = scenery.random.Range(1.1f, 1.7f);
            PlantSolidTree(scenery.At(point, 0, size), scenery.random.Pick(kParkTrees));
        }
    }
}

}  // namespace

void BuildPark(Scenery& scenery, const ParkLayout& park) {
    // The same size as `park` but centred on the origin. Passing `park` itself to the shapes below
    // would add the centre twice, since their plot already lies there.
    const ParkLayout centered({park.lawn.min - park.center, park.lawn.max - park.center});
    MowLawn(scenery.At(park.center), park.lawn.Size());
    Band(scenery.At(park.center).body, centered.Walk(kHalfPath), kPathY, centered.Walk(-kHalfPath), kPathY, kGravel);
    FillPond(scenery.At(park.center), centered);
    for (const Side& side : SidesOf(park.lawn)) {
        LayEntrance(scenery.At(side.middle, side.Yaw()), glm::distance(side.middle, park.PathEnd(side)));
        // The gaps between the borders are wide enough to ride through.
        for (float share : {-0.36f, -0.17f, 0.17f, 0.36f}) {
            // Each border takes 0.14 of the side. On a side of 100 they cover 10 to 24 and 29 to
            // 43 on either side of the middle, which leaves gaps of 5 and an entrance of 20.
            PlantBorder(scenery.At(side.Point(share * side.length), side.Yaw()), 0.14f * side.length);
        }
    }
    // Puts the stand in the south-west corner, 0.16 of the lawn's size from both edges and well
    // outside the walk. PlantGroves gets the same point, so that the trees stay clear of it.
    const Vec2 bandstand = park.center - park.lawn.Size() * 0.34f;
    BuildBandstand(scenery.At(bandstand));
    FurnishWalk(scenery, park);
    PlantGroves(scenery, park, bandstand);
}

}  // namespace courier::Town
