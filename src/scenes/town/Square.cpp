/*
 * Builds the town's central square from a SquareLayout: paving, town hall, clock tower with its
 * forecourt, fountain and market. BuildSquare takes a plot from the Scenery for each part, and the
 * builders then work in that plot's local space, where fronts look towards −Z. Builders that place
 * many separate things take the Scenery itself and ask for a plot for each. Flat outlines and
 * sizes are (x, z), so the `y` of a Vec2 is a depth here. Many heights and radii are matched by
 * hand between neighbouring pieces, so a change to one usually needs a change to the other.
 */
#include "scenes/town/Districts.h"
#include "scenes/town/Furniture.h"
#include "scenes/town/Joinery.h"
#include "scenes/town/Landmarks.h"
#include "scenes/town/Plants.h"
#include "scenes/town/Roofs.h"
#include "scenes/town/ShopFront.h"

namespace courier::Town {
namespace {

constexpr Color kFlagstones = Color::Hex(0xE3CFAE), kHallWall = Color::Hex(0xE8907A), kSpray = Color::Hex(0xD5F3FA);
constexpr float kHallHeight = 9.4f;

/// Fields of flagstones in a grid of brick.
void PaveSquare(Scenery& scenery, const Rect& area) {
    constexpr float kBorder = 0.3f;
    const std::vector<float> columns = SpreadEvery(area.Size().x, 9), rows = SpreadEvery(area.Size().y, 9);
    // Half of one field's true size. An area of 40 by 30 gets 4 columns and 3 rows, with fields of
    // 10 by 10.
    const Vec2 half = area.Size() / Vec2(columns.size(), rows.size()) / 2.0f;
    const Rect field{-half, half};
    for (float x : columns) {
        for (float z : rows) {
            const Plot plot = scenery.At(area.Center() + Vec2(x, z));
            // Both edges lie at height 0, so the band is flat. Neighbouring fields each bring 0.3
            // of brick, which makes the lines between them 0.6 wide and the outer edge 0.3.
            Band(plot.body, Corners(field), 0, Corners(field.Grown(-kBorder)), 0, kBrick.MixedWith(kFlagstones, 0.3f));
            Pave(plot, field.Grown(-kBorder), 1.7f, kFlagstones);
        }
    }
}

void BuildHallWall(const Plot& plot, float width, bool hasDoors) {
    const WindowStyle tall{.size = {1.3f, 2}, .head = WindowStyle::Head::Arched};
    const WindowStyle stately{.size = {1.3f, 2.1f}, .head = WindowStyle::Head::Pediment, .flowerChance = 1};
    Face(plot.body, Vec3(0), {width, 4.6f}, kStone.MixedWith(kTrim, 0.5f));
    Face(plot.body, kUp * 4.6f, {width, kHallHeight - 4.6f}, kHallWall);
    Ledge(plot.body, kUp * 4.5f, {width + 0.3f, 0.25f, 0.15f}, kTrim);
    const std::vector<float> bays = SpreadEvery(width, 3);
    for (float x : bays) {
        // Doors go into the bays whose middle is within 2 of the wall's. A wall of 24 has 8 bays,
        // with middles at ±1.5, and so gets two doors; one of 27 has 9 and gets a single door at
        // 0.
        if (hasDoors && std::abs(x) < 2) {
            FitDoor(plot.At({x, 0, 0}, 0, 1.25f), Palette::kBlue);
        } else {
            FitWindow(plot.At({x, 1.2f, 0}), tall);
        }
        FitWindow(plot.At({x, 5.8f, 0}), stately);
        for (float side : {-1.0f, 1.0f}) {
            // A strip at either end of each bay; two neighbouring bays together make a pilaster
            // 0.4 wide.
            Face(plot.body, {x + side * (width / bays.size() / 2 - 0.1f), 4.7f, -0.03f}, {0.2f, kHallHeight - 4.7f},
                 kTrim);
        }
    }
}

void BuildTownHall(const Plot& plot, Vec2 size) {
    for (const Side& side : SidesOf({-size / 2.0f, size / 2.0f})) {
        // `outward.y` is the z direction, so the doors are on the wall that looks towards +Z.
        BuildHallWall(plot.At(AtHeight(side.middle), side.Yaw()), side.length, side.outward.y > 0);
    }
    plot.Solid(Vec3(0), AtHeight(size, kHallHeight), Layers::kWall);
    RunCornice(plot.At(kUp * kHallHeight), size);
    // The roof starts on top of the cornice, so a change to the cornice's height carries it along.
    const Plot top = plot.At(kUp * (kHallHeight + kCorniceHeight));
    RaiseMansardRoof(top, size, kSlate);
    for (float yaw : {0.0f, 180.0f}) {
        const Plot side = top.At(Vec3(0), yaw);
        // Local −Z is the front of each turned plot, so the same offsets serve both long slopes of
        // the roof.
        for (float x : Spread(size.x - 2, 6)) AddDormer(side.At({x, 0.15f, -size.y / 2 - 0.1f}), kSlate, kTrim);
    }
}

void Basin(const Plot& plot, float radius, float brim) {
    // The first profile climbs from a narrow foot 0.6 below the brim to the lip and ends at the
    // water's edge; the second is a flat disc that closes it at brim height.
    Turn(plot.body, kUp * brim, {{radius * 0.3f, -0.6f}, {radius, -0.1f}, {radius, 0.05f}, {radius - 0.15f, 0}}, kKerb,
         12);
    Turn(plot.body, kUp * brim, {{radius - 0.15f, 0}, {0, 0}}, kShallows, 12);
}

/// Jets that arc from a ring down to the water below it; `from` and `to` are (radius, y).
void Jets(const Plot& plot, Vec2 from, Vec2 to) {
    constexpr int kSteps = 5;
    for (Vec2 out : Oval(Vec2(0), Vec2(1), 8)) {
        const auto point = [&](int step) {
            const float t = float(step) / kSteps;
            // Squaring t makes the fall speed up, and the last term, which is 0 at both ends,
            // lifts the path between them. From {2.1, 2.1} to {3.6, 0.55} the first step is at
            // radius 2.4 and height 2.29, above the start.
            return AtHeight(out * Lerp(from.x, to.x, t), Lerp(from.y, to.y, t * t) + 1.6f * t * (1 - t));
        };
        // The spray thickens from 0.04 to 0.072 as it falls.
        for (int i = 0; i < kSteps; ++i) Bar(plot.detail, point(i), point(i + 1), 0.04f + 0.008f * i, kSpray, 3);
        Lump(plot.detail, point(kSteps), {0.3f, 0.14f, 0.3f}, kWhite);
    }
}

void BuildFountain(const Plot& plot) {
    constexpr float kRadius = 5;
    // Raised by 0.016 so that the brick ring doesn't flicker against the paving at 0.
    Patch(plot.body, Oval(Vec2(0), Vec2(kRadius + 1.4f), 24), 0.016f, kBrick);
    Turn(plot.body, Vec3(0), {{kRadius - 0.1f, 0}, {kRadius - 0.1f, 0.5f}, {kRadius, 0.55f}, {kRadius, 0.7f}}, kStone,
         16);
    Turn(plot.body, Vec3(0), {{kRadius, 0.7f}, {kRadius - 0.5f, 0.7f}, {kRadius - 0.5f, 0.5f}}, kKerb, 16);
    // The water is 0.02 above the lower edge of the kerb's inner side, which leaves no slit
    // between them.
    Turn(plot.body, kUp * 0.52f, {{kRadius - 0.5f, 0}, {0, 0}}, kShallows, 16);
    Turn(plot.body, Vec3(0), {{1.1f, 0.5f}, {0.5f, 1.2f}, {0.55f, 2.2f}, {0.25f, 3}, {0.2f, 4.6f}}, kStone, 8);
    Basin(plot, 2.2f, 2.1f);
    Basin(plot, 1.1f, 3.7f);
    FineLump(plot.body, kUp * 4.85f, Vec3(0.42f), kBrass);
    // Jets start near a basin's lip and end just above the water below: 0.55 over the pool at
    // 0.52, and 2.12 over the lower basin at 2.1. Move them along with the basins.
    Jets(plot, {2.1f, 2.1f}, {3.6f, 0.55f});
    Jets(plot, {1, 3.7f}, {1.75f, 2.12f});
    // The outline is as high as the kerb, 0.7.
    plot.SolidOutline(Oval(Vec2(0), Vec2(kRadius), 16), 0.7f);
}

void SetUpStall(const Plot& plot, Color cloth) {
    constexpr std::array kProduce{Palette::kRed, Palette::kAmber, Color::Hex(0x8CC63F), Color::Hex(0xF7DC4A),
                                  Color::Hex(0x8E4F9E)};
    constexpr Vec2 kSize{3.4f, 1.8f};
    Stack(plot.body, Vec3(0), AtHeight(kSize, 0.85f), kWood);
    Face(plot.detail, {0, 0.25f, -kSize.y / 2 - 0.02f}, {kSize.x, 0.6f}, cloth);
    for (Vec2 post : Corners({-kSize / 2.0f, kSize / 2.0f}))
        Bar(plot.body, AtHeight(post), AtHeight(post, 2.7f), 0.06f, kTrim);
    // Two awnings back to back share a ridge at 3.1. They drop 0.4 per unit, so above the posts,
    // 0.9 out, the cloth is at 2.74 and just clears their tops at 2.7.
    for (float yaw : {0.0f, 180.0f}) SpreadAwning(plot.At(kUp * 3.1f, yaw), kSize.x + 0.4f, 1.4f, cloth);
    for (float x : Spread(kSize.x - 0.2f, 4)) {
        const Color produce = plot.random.Pick(kProduce);
        Stack(plot.detail, {x, 0.85f, 0}, {0.72f, 0.16f, 1.5f}, kGravel);
        for (float z : Spread(1.4f, 4)) {
            // The crate's top is at 1.01 and the lumps are centred at 1.1 with a radius of 0.18,
            // so they sit partly sunk in it and look heaped.
            for (float pile : {-0.17f, 0.17f})
                Lump(plot.detail, {x + pile, 1.1f, z}, Vec3(0.18f), Weathered(produce, plot.random, 0.1f));
        }
    }
    plot.Solid(Vec3(0), AtHeight(kSize, 3));
}

void SetUpMarket(Scenery& scenery, const SquareLayout& square) {
    size_t turn = 0;
    for (float side : {-1.0f, 1.0f}) {
        for (float x : Spread(square.aisle.Size().x + 2, 4)) {
            // Each row is turned so that its front looks across the aisle at the other row.
            SetUpStall(scenery.At(square.market + Vec2(x, side * 5), side > 0 ? 0 : 180),
                       Palette::kAccents[turn++ % Palette::kAccents.size()]);
        }
        // Skips one accent between the rows, so that stalls opposite each other are five places
        // apart in the palette and not four.
        ++turn;
        for (float x : Spread(square.aisle.Size().x, 3)) {
            PlaceParasolTable(scenery.At(square.market + Vec2(x, side * 12.5f)),
                              side > 0 ? Palette::kTeal : Palette::kRed);
        }
    }
}

void FurnishFountain(Scenery& scenery, const SquareLayout& square) {
    for (int i = 0; i < 8; ++i) {
        // Starting at 22.5° keeps the benches off the axes and the diagonals, which leaves the
        // straight ways to the fountain open and the corners free for the trees.
        const float yaw = 22.5f + 45 * i;
        PlaceBench(scenery.At(square.fountain + Flat(DirectionOfYaw(yaw)) * (SquareLayout::kFountainWalk + 2), yaw));
    }
    for (Vec2 corner : Corners(Rect{square.fountain, square.fountain}.Grown(10.5f))) {
        PlantSolidTree(scenery.At(corner, 0, 1.25f), Tree::Cherry);
    }
}

/// Flower beds and flagpoles on both sides of the way to the tower's door, with bunting from the tower.
void DressForecourt(const Plot& plot) {
    for (float side : {-1.0f, 1.0f}) {
        PlantFlowerBed(plot.At({side * 8, 0, -7}), 2.4f);
        const Vec3 pole{side * 7, 0, -14}, top = pole + kUp * 7.5f;
        Bar(plot.body, pole, top, 0.08f, kTrim, 6);
        Bud(plot.body, top, 0.2f, kBrass);
        // The far end is fixed in the tower's space, at a height of 10.5, so this plot must have
        // the same origin as the clock tower's.
        HangBunting(plot, top - kUp * 0.2f, {side * 3, 10.5f, -3.2f});
        plot.Post(pole, 0.08f, 7);
    }
}

}  // namespace

void BuildSquare(Scenery& scenery, const SquareLayout& square) {
    const Vec2 center = square.paving.Center();
    PaveSquare(scenery, square.paving);
    BuildTownHall(scenery.At(square.hall.Center()), square.hall.Size());
    BuildClockTower(scenery.At(center));
    // The same centre as the tower, which the bunting needs.
    DressForecourt(scenery.At(center));
    BuildFountain(scenery.At(square.fountain));
    FurnishFountain(scenery, square);
    SetUpMarket(scenery, square);
}

}  // namespace courier::Town
