/*
 * Paints the town from above into a bitmap, straight from the plan and without any of the built
 * meshes. MapPainter turns metres into pixels, and the functions after it paint one kind of block
 * each, with PaintBlock choosing among them. Later shapes cover earlier ones, so the order of the
 * calls is what makes the picture: sea and land, decks, one sheet of road, then the blocks on top
 * of it.
 */
#include "engine/ui/BitmapPainter.h"
#include "scenes/town/Colors.h"
#include "scenes/town/Grounds.h"
#include "scenes/town/Town.h"

namespace courier {
namespace {

using Quarter = TownPlan::Quarter;

constexpr float kMargin = 130;   // Metres of sea and fields, so that the minimap never shows the picture's edge.
constexpr float kPixels = 1280;  // Along the longer side.

// The roads are dark, so that a bright route and markers stand out on them.
constexpr Color kFields = Color::Hex(0x7FAE62), kWater = Color::Hex(0x58AEDC), kRoads = Color::Hex(0x4B5363);
constexpr Color kPavements = Color::Hex(0xE9E3D5), kLawns = Color::Hex(0x9CCB72), kPaths = Color::Hex(0xEBDAB0);

/// Paints in the town's metres.
class MapPainter {
public:
    explicit MapPainter(const Rect& area)
        : area_(area),
          scale_(kPixels / std::max(area.Size().x, area.Size().y)),
          painter_(RoundToInt(area.Size().x * scale_), RoundToInt(area.Size().y * scale_), kFields) {}

    void Fill(const Rect& rect, float radius, Color color) {
        // Pixel turns Y over, so the north-west corner comes first to give the least pixel
        // coordinates.
        painter_.RoundedRect({Pixel({rect.min.x, rect.max.y}), Pixel({rect.max.x, rect.min.y})}, radius * scale_,
                             color);
    }
    void Disc(Vec2 center, float radius, Color color) { painter_.Disc(Pixel(center), radius * scale_, color); }
    void Line(Vec2 from, Vec2 to, float width, Color color) {
        painter_.Line(Pixel(from), Pixel(to), width * scale_, color);
    }
    void Loop(const std::vector<Vec2>& points, float width, Color color) {
        // The remainder joins the last point to the first. An empty list draws nothing.
        for (size_t i = 0; i < points.size(); ++i) Line(points[i], points[(i + 1) % points.size()], width, color);
    }
    TownMap Finish() { return {painter_.Finish(), area_}; }

private:
    Vec2 Pixel(Vec2 point) const { return Vec2(point.x - area_.min.x, area_.max.y - point.y) * scale_; }

    Rect area_;
    float scale_;
    // Must stay declared after area_ and scale_: members are initialised in this order, and the
    // bitmap's size is worked out from the scale.
    BitmapPainter painter_;
};

void PaintRows(MapPainter& map, const Rect& inner, Color color) {
    map.Fill(inner, 1.5f, color);
    // The paler middle stands for the yards. It leaves a band of 10 m, the same as
    // TownHouse::kDepth, but the two numbers are not linked.
    map.Fill(inner.Grown(-10), 1, color.MixedWith(kPavements, 0.5f));
}

void PaintGardens(MapPainter& map, const Rect& inner) {
    map.Fill(inner, 1.5f, kLawns);
    for (const GardenLayout::Gate& gate : GardenLayout(inner).Gates()) {
        const Vec2 house = gate.position - gate.side.outward * 8.5f;
        map.Fill(Rect{house, house}.Grown(4), 1, Color::Hex(0xD98F72));
    }
}

void PaintPark(MapPainter& map, const ParkLayout& park) {
    map.Fill(park.lawn, 1.5f, Town::kGrass.Shaded(0.95f));
    map.Loop(park.Walk(), ParkLayout::kPathWidth, kPaths);
    for (const Side& side : SidesOf(park.lawn))
        map.Line(side.middle, park.PathEnd(side), ParkLayout::kPathWidth, kPaths);
    // The smaller radius rounds the short ends fully: radii of 14 and 9 give a shape of 28 by 18 m
    // with half circles at its ends. The water comes last and covers any path that runs into it.
    const float radius = std::min(park.pondRadii.x, park.pondRadii.y);
    map.Fill({park.center - park.pondRadii, park.center + park.pondRadii}, radius, kWater);
}

void PaintSquare(MapPainter& map, const SquareLayout& square) {
    const Vec2 tower = square.paving.Center();
    map.Fill(square.paving, 1.5f, kPaths);
    map.Fill(square.hall, 1, Palette::kRoof);
    map.Fill(Rect{tower, tower}.Grown(3.5f), 1, Town::kCopper.Shaded(0.8f));
    map.Disc(square.fountain, 5, kWater);
}

void PaintBlock(MapPainter& map, const TownPlan::Block& block) {
    map.Fill(block.area, TownPlan::kPavementWidth, kPavements);
    switch (block.quarter) {
        case Quarter::Shops:
            return PaintRows(map, block.Inner(), Color::Hex(0xF0B070));
        case Quarter::Terraces:
            return PaintRows(map, block.Inner(), Color::Hex(0xD9A0A8));
        case Quarter::Harbour:
            return PaintRows(map, block.Inner(), Color::Hex(0xB9A9D9));
        case Quarter::Gardens:
            return PaintGardens(map, block.Inner());
        case Quarter::Park:
            return PaintPark(map, ParkLayout(block.Inner()));
        case Quarter::Square:
            return PaintSquare(map, SquareLayout(block.Inner()));
    }
}

}  // namespace

TownMap PaintTownMap(const TownPlan& plan) {
    const Rect area = plan.bounds.Grown(kMargin);
    // Growing by a negative width takes the outer pavement off again, so this is the land inside
    // the outer kerbs, with its south edge at promenade.max.y. The blocks painted later leave just
    // the streets uncovered.
    const Rect roads = Rect{{plan.land.min.x, plan.promenade.max.y - TownPlan::kPavementWidth}, plan.land.max}.Grown(
        -TownPlan::kPavementWidth);
    MapPainter map(area);
    map.Fill({area.min, {area.max.x, plan.land.min.y}}, 0, kWater);
    map.Fill(plan.land, 0, kPavements);
    for (const Rect& deck : {plan.promenade, plan.pier, plan.pierHead}) map.Fill(deck, 0, kPaths);
    map.Disc(plan.pierHead.Center(), 3.5f, Palette::kRed);
    map.Fill(roads, 0, kRoads);
    for (const TownPlan::Block& block : plan.blocks) PaintBlock(map, block);
    return map.Finish();
}

}  // namespace courier
