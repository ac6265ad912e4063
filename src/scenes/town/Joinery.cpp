/*
 * Dresses walls with windows, balconies and doors. Nothing is cut into the wall: each opening is a
 * stack of flat shapes in front of it, towards -Z, where a higher multiple of kLayer covers a
 * lower one. Windows and balconies share the same glazing and flower boxes, and the plot's random
 * source decides on curtains and flowers.
 */
#include "scenes/town/Joinery.h"

#include "scenes/town/Plants.h"

namespace courier::Town {
namespace {

constexpr float kLayer = -0.02f;  // Flat things lie this far apart on a wall, so that they do not flicker from afar.
constexpr float kFrame = 0.11f;
constexpr std::array kCurtains{Color::Hex(0xF6E7C8), Color::Hex(0xF3C9B5), Color::Hex(0xDDE9EE)};

void Glaze(const Plot& plot, Vec2 size) {
    // The trim reaches kFrame beyond the glass on every side, so glass of 1 by 1.6 gets a frame of
    // 1.22 by 1.82 that starts below the plot's origin.
    Face(plot.body, {0, -kFrame, kLayer}, size + 2 * kFrame, kTrim);
    Pane(plot.body, {0, 0, 2 * kLayer}, size);
    Face(plot.detail, {0, 0, 4 * kLayer}, {0.06f, size.y}, kTrim);
    Face(plot.detail, {0, size.y * 0.66f, 4 * kLayer}, {size.x, 0.06f}, kTrim);
    // Leaves just over half the windows bare. Whatever every window needs has to come before this
    // line.
    if (plot.random.Chance(0.55f)) return;
    const Color cloth = plot.random.Pick(kCurtains);
    const float x = size.x / 2, z = 3 * kLayer;
    plot.detail.Triangle({-x, size.y * 0.15f, z}, {-x, size.y, z}, {-0.08f, size.y, z}, cloth);
    plot.detail.Triangle({0.08f, size.y, z}, {x, size.y, z}, {x, size.y * 0.15f, z}, cloth);
}

void HangShutters(const Plot& plot, Vec2 size, Color paint) {
    const float width = size.x * 0.42f;
    for (float side : {-1.0f, 1.0f}) {
        // Puts the shutter's inner edge against the frame. For glass 1 wide, the shutter is 0.42
        // wide and centred at 0.82.
        const float x = side * (size.x / 2 + kFrame + width / 2);
        Face(plot.body, {x, -0.04f, 2 * kLayer}, {width, size.y + 0.08f}, paint);
        // Two panels, each 0.41 of the height, leave equal margins of 0.06 below, between and
        // above them.
        for (float y : {0.06f, 0.53f}) {
            Face(plot.detail, {x, size.y * y, 3 * kLayer}, {width - 0.14f, size.y * 0.41f}, paint.Shaded(0.82f));
        }
    }
}

void AddHead(const Plot& plot, const WindowStyle& style) {
    const float top = style.size.y + kFrame, half = style.size.x / 2 + 0.24f;
    if (style.head == WindowStyle::Head::Plain) return;
    if (style.head == WindowStyle::Head::Arched) {
        // The arch stands on the upper edge of the frame that Glaze has drawn and is just as wide.
        Arch(plot.body, {0, top, kLayer}, style.size.x / 2 + kFrame, kTrim);
        Arch(plot.body, {0, top - 0.02f, 2 * kLayer}, style.size.x / 2, kSkyInGlass);
        return;
    }
    Ledge(plot.detail, {0, top, 0}, {2 * half, 0.12f, 0.16f}, kTrim);
    if (style.head == WindowStyle::Head::Pediment) {
        const Vec3 foot{0, top + 0.12f, 3 * kLayer};
        plot.detail.Triangle(foot - kRight * half, foot + kUp * 0.34f, foot + kRight * half, kTrim);
    }
}

void HangFlowerBox(const Plot& plot, float width) {
    Ledge(plot.detail, {0, -0.32f, 0}, {width, 0.24f, 0.3f}, kBrick.Shaded(0.85f));
    // The greenery starts at the top of the box, -0.32 + 0.24 = -0.08, and the flowers are rooted
    // just inside it.
    Ledge(plot.detail, {0, -0.08f, 0}, {width + 0.08f, 0.13f, 0.34f}, kHedge);
    PlantFlowers(plot.At({0, -0.06f, -0.24f}), {width, 0.12f}, 4);
}

}  // namespace

void FitWindow(const Plot& plot, const WindowStyle& style) {
    Glaze(plot, style.size);
    AddHead(plot, style);
    if (style.shutters) HangShutters(plot, style.size, *style.shutters);
    // A flower box takes the place of the sill, as both hang right under the glass.
    if (plot.random.Chance(style.flowerChance)) {
        HangFlowerBox(plot, style.size.x + 0.2f);
    } else {
        Ledge(plot.detail, {0, -0.16f, 0}, {style.size.x + 0.4f, 0.1f, 0.15f}, kTrim);
    }
}

void FitRoundWindow(const Plot& plot, float radius) {
    Roundel(plot.body, {0, radius, kLayer}, radius + kFrame, kTrim, 8);
    Roundel(plot.body, {0, radius, 2 * kLayer}, radius, kGlass.MixedWith(kSkyInGlass, 0.4f), 8);
}

void FitBalcony(const Plot& plot) {
    constexpr float kHalf = 1.05f, kDepth = 0.7f, kRail = 0.9f;
    Glaze(plot, {1.1f, 2.2f});
    Ledge(plot.body, {0, -0.16f, 0}, {2 * kHalf + 0.14f, 0.16f, kDepth + 0.07f}, kTrim);
    const Vec3 rail[] = {{-kHalf, kRail, 0}, {-kHalf, kRail, -kDepth}, {kHalf, kRail, -kDepth}, {kHalf, kRail, 0}};
    for (int i = 0; i < 3; ++i) {
        Bar(plot.detail, rail[i], rail[i + 1], 0.04f, kIron, 3);
        // Each run leaves out the baluster at its far end, since the next run starts with it. The
        // front gets one every 0.3 and the short sides one every 0.35.
        const int balusters = i == 1 ? 7 : 2;
        for (int j = 0; j < balusters; ++j) {
            const Vec3 top = Lerp(rail[i], rail[i + 1], float(j) / balusters);
            Bar(plot.detail, top - kUp * kRail, top, 0.024f, kIron, 3);
        }
    }
    // Hangs on the outside of the front rail, because the box grows towards -Z from its plot.
    if (plot.random.Chance(0.5f)) HangFlowerBox(plot.At({0, kRail, -kDepth + 0.05f}), 1.2f);
}

void FitDoor(const Plot& plot, Color paint) {
    constexpr Vec2 kSize{1.15f, 2.2f};
    Face(plot.body, {0, 0, 2 * kLayer}, kSize + Vec2(0.36f, 0.1f), kTrim);
    Face(plot.body, {0, 0, 3 * kLayer}, kSize, paint);
    // The trim around the door is 2.3 high and 1.51 wide, so an arch of radius 0.755 at that
    // height continues its edges without a step.
    Arch(plot.body, {0, kSize.y + 0.1f, 2 * kLayer}, kSize.x / 2 + 0.18f, kTrim);
    Arch(plot.detail, {0, kSize.y + 0.1f, 3 * kLayer}, kSize.x / 2, kGlass.MixedWith(kSkyInGlass, 0.6f));
    for (float x : {-0.25f, 0.25f}) {
        Face(plot.detail, {x, 0.22f, 4 * kLayer}, {0.36f, 0.66f}, paint.Shaded(0.8f));
        Face(plot.detail, {x, 1.18f, 4 * kLayer}, {0.36f, 0.82f}, paint.Shaded(0.8f));
    }
    Bud(plot.detail, {0.45f, 1.03f, -0.1f}, 0.06f, kBrass);
    Ledge(plot.detail, Vec3(0), {1.7f, 0.06f, 0.35f}, kStone);
    Ledge(plot.detail, {1.02f, 1.95f, 0}, {0.16f, 0.24f, 0.16f}, kLampGlass);
    Ledge(plot.detail, {1.02f, 2.19f, 0}, {0.22f, 0.06f, 0.2f}, kIron);
}

}  // namespace courier::Town
