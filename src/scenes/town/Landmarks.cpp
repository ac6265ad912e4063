/*
 * Builds three landmarks from the ground up, out of stacked boxes and of profiles turned about an
 * axis, given as pairs of radius and height. Heights and radii are derived from a few constants,
 * so that each stage starts where the one below ends. Fronts face -Z. The tower and the lighthouse
 * also register what riders bump into, as simple shapes around their feet.
 */
#include "scenes/town/Landmarks.h"

#include "scenes/town/Grounds.h"
#include "scenes/town/Joinery.h"
#include "scenes/town/Roofs.h"

namespace courier::Town {
namespace {

constexpr float kTowerWidth = 6.4f, kShaftHeight = 16, kClockStage = 5.6f, kBelfryWidth = 4.8f, kBelfryHeight = 4;
constexpr Color kTowerWall = Color::Hex(0xF0BE86);

/// It always says ten past ten.
void FitClock(const Plot& plot) {
    constexpr float kRadius = 2.1f;
    Roundel(plot.body, {0, 0, -0.04f}, kRadius + 0.3f, Palette::kBlue.Shaded(0.75f), 24);
    Roundel(plot.body, {0, 0, -0.1f}, kRadius, kWhite, 24);
    const auto mark = [&](float degrees, float from, float to, float width) {
        // The turn applies to what is drawn while `turned` lives, so it has to be a named local.
        // Degrees count clockwise from twelve.
        const auto turned = plot.body.Place({0, 0, -0.16f}, Euler(0, 0, -degrees));
        Face(plot.body, kUp * from, {width, to - from}, kIron);
    };
    for (int hour = 0; hour < 12; ++hour) mark(hour * 30.0f, kRadius * 0.76f, kRadius * 0.93f, hour % 3 ? 0.1f : 0.22f);
    // At ten past ten the hour hand stands at 10 * 30 + 5 = 305 degrees and the minute hand at 10
    // * 6 = 60. The negative starts give both a short tail beyond the centre.
    mark(305, -0.25f, kRadius * 0.5f, 0.24f);
    mark(60, -0.3f, kRadius * 0.72f, 0.17f);
    Roundel(plot.body, {0, 0, -0.22f}, 0.2f, kBrass);
}

void Opening(const Plot& plot, Vec2 size, Color inside) {
    // The trim is wider by 0.2 on each side but no taller, because the arch above adds its own
    // margin. An opening is therefore size.y plus half of size.x high.
    Face(plot.body, {0, 0, -0.04f}, size + Vec2(0.4f, 0), kTrim);
    Arch(plot.body, {0, size.y, -0.04f}, size.x / 2 + 0.2f, kTrim);
    Face(plot.body, {0, 0, -0.08f}, size, inside);
    Arch(plot.body, {0, size.y, -0.08f}, size.x / 2, inside);
}

/// The plot lies on the tower's axis.
void DressTowerSide(const Plot& plot) {
    constexpr float kWall = -kTowerWidth / 2;
    // Only one corner is dressed here; the four quarter turns in BuildClockTower bring it to all
    // of them. The same goes for the pinnacle below.
    Stack(plot.body, {kWall + 0.3f, 0, kWall + 0.3f}, {0.9f, kShaftHeight + kClockStage, 0.9f}, kTrim);
    for (float y : {6.6f, 11.6f}) Opening(plot.At({0, y, kWall}), {1.2f, 2.2f}, kGlass);
    FitClock(plot.At({0, kShaftHeight + kClockStage / 2 + 0.2f, kWall}));

    constexpr float kTerrace = kShaftHeight + kClockStage + kCorniceHeight;
    for (float x : {-1.0f, 1.0f}) Opening(plot.At({x, kTerrace + 0.8f, -kBelfryWidth / 2}), {1.1f, 1.9f}, kIron);
    Turn(plot.body, {kWall + 0.3f, kTerrace, kWall + 0.3f}, {{0.45f, 0}, {0.45f, 0.9f}, {0, 2.4f}}, kTrim, 4);
}

}  // namespace

void BuildClockTower(const Plot& plot) {
    constexpr float kTop = kShaftHeight + kClockStage, kSpireFoot = kTop + kBelfryHeight + 2 * kCorniceHeight;
    Stack(plot.body, Vec3(0), {kTowerWidth, kTop, kTowerWidth}, kTowerWall);
    // Taller than the belfry by one cornice, because the cornice at kTop hides its foot. It ends
    // where the upper cornice begins, one cornice height below the spire.
    Stack(plot.body, kUp * kTop, {kBelfryWidth, kBelfryHeight + kCorniceHeight, kBelfryWidth}, kTowerWall);
    for (float y : {5.2f, kShaftHeight, kTop}) RunCornice(plot.At(kUp * y), Vec2(kTowerWidth + 0.1f));
    RunCornice(plot.At(kUp * (kSpireFoot - kCorniceHeight)), Vec2(kBelfryWidth));
    for (int side = 0; side < 4; ++side) DressTowerSide(plot.At(Vec3(0), side * 90.0f));
    Opening(plot.At({0, 0, -kTowerWidth / 2}), {2.6f, 3}, Palette::kBlue.Shaded(0.75f));
    // The line between the two leaves of the door. It stops just under the crown of the arch,
    // which is at 3 + 1.3 = 4.3.
    Face(plot.body, {0, 0, -kTowerWidth / 2 - 0.1f}, {0.06f, 4.25f}, kIron);

    plot.body.TaperedBox(kUp * kSpireFoot, Vec2(kBelfryWidth + 0.7f), Vec2(3), 1.5f, kCopper);
    // Starts at the width and height where the lower slope ends. Together they rise 8, and the
    // finial sits just above that.
    plot.body.TaperedBox(kUp * (kSpireFoot + 1.5f), Vec2(3), Vec2(0.15f), 6.5f, kCopper);
    const Vec3 finial = kUp * (kSpireFoot + 8.2f);
    Lump(plot.body, finial, Vec3(0.42f), kBrass);
    Bar(plot.body, finial, finial + kUp * 2.4f, 0.06f, kIron);
    Leaf(plot.body, finial + kUp * 2.4f, finial + kUp * 1.3f, finial + Vec3(2.2f, 1.85f, 0.4f), Palette::kRed);
    plot.Solid(Vec3(0), {kTowerWidth + 0.3f, kTop, kTowerWidth + 0.3f}, Layers::kWall);
}

void BuildLighthouse(const Plot& plot) {
    constexpr int kStripes = 5, kSides = 12;
    constexpr float kStripe = 3.4f, kGallery = kStripes * kStripe;
    // The wall leans inward, from 3.2 at the foot to about 1.93 at the gallery, 17 up.
    const auto radiusAt = [](float y) { return 3.2f - 0.075f * y; };
    Turn(plot.body, Vec3(0), {{3.35f, 0}, {3.3f, 0.6f}, {3, 0.6f}}, kStone, kSides);
    for (int i = 0; i < kStripes; ++i) {
        const float low = i * kStripe, high = low + kStripe;
        Turn(plot.body, Vec3(0), {{radiusAt(low), low}, {radiusAt(high), high}}, i % 2 ? Palette::kRed : kWhite,
             kSides);
        // The lowest stripe has the door instead. The radius is taken slightly below the window's
        // lower edge, where the wall is wider, so that the wall does not swallow the window.
        if (i > 0) FitRoundWindow(plot.At({0, low + 1.2f, -radiusAt(low + 1)}), 0.36f);
    }
    Stack(plot.body, {0, 0, -3}, {2.4f, 3.3f, 0.8f}, kWhite);
    FitDoor(plot.At({0, 0, -3.4f}), Palette::kBlue);

    const Plot top = plot.At(kUp * kGallery);
    Turn(top.body, Vec3(0), {{1.9f, -0.6f}, {2.9f, 0}, {2.9f, 0.25f}, {0, 0.25f}}, kIron, kSides);
    Turn(top.body, Vec3(0), {{1.4f, 0.25f}, {1.4f, 2.8f}}, kLampGlass, kSides);
    Turn(top.body, kUp * 2.8f, {{0, 0}, {1.9f, 0}, {1.1f, 1.1f}, {0.15f, 1.7f}, {0, 2.8f}}, Palette::kRed, kSides);
    const std::vector<Vec2> rail = Oval(Vec2(0), Vec2(2.8f), kSides);
    for (int i = 0; i < kSides; ++i) {
        Bar(top.body, AtHeight(rail[i]), AtHeight(rail[i], 1.2f), 0.05f, kIron, 3);
        Bar(top.body, AtHeight(rail[i], 1.2f), AtHeight(rail[(i + 1) % kSides], 1.2f), 0.05f, kIron, 3);
        // Every second step gets a post at half the rail's radius, which is 1.4, right at the
        // lamp's glass.
        if (i % 2 == 0) Bar(top.body, AtHeight(rail[i] / 2.0f), AtHeight(rail[i] / 2.0f, 2.8f), 0.08f, kIron, 3);
    }
    // An octagon is narrower across its sides than its corners: with 3.65 the sides lie about 3.37
    // out, just clear of the stone foot at 3.35.
    plot.SolidOutline(Oval(Vec2(0), Vec2(3.65f), 8), kGallery, Layers::kWall);
}

void BuildWindmill(const Plot& plot) {
    // The brickwork goes 4 below the plot, so that no gap opens where the ground falls away.
    Turn(plot.body, Vec3(0), {{4.6f, -4}, {4.2f, 2}}, kBrick, 10);
    Turn(plot.body, Vec3(0), {{4, 2}, {2.6f, 13}}, kTrim, 10);
    Turn(plot.body, kUp * 13.0f, {{0, 0}, {3.1f, 0}, {2.3f, 2}, {0, 3.4f}}, Palette::kRoof, 10);
    // Follows the slope of the wall, which loses 1.4 of radius over 11 of height, or 0.127 per
    // metre, and stays about 0.05 in front of it.
    for (float y : {4.0f, 8.0f}) FitRoundWindow(plot.At({0, y, y * 0.127f - 4.3f}), 0.5f);
    const Vec3 hub{0, 13.8f, -4.2f};
    Bar(plot.body, hub + kForward * 2.0f, hub, 0.4f, kBark);
    Lump(plot.body, hub, Vec3(0.7f), kBark);
    for (int sail = 0; sail < 4; ++sail) {
        const auto turned = plot.body.Place(hub, Euler(0, 0, 30 + sail * 90.0f));
        Bar(plot.body, Vec3(0), kUp * 10.5f, 0.2f, kBark);
        // The cloth lies to one side of its spar, from 0.1 to 2.1, so all four sails trail the
        // same way round.
        plot.body.Box({1.1f, 6.4f, 0}, {2, 8, 0.1f}, kWhite);
    }
}

}  // namespace courier::Town
