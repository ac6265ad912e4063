#include "scenes/town/Roofs.h"

#include "scenes/town/Grounds.h"
#include "scenes/town/Joinery.h"

namespace courier::Town {
namespace {

constexpr float kEaves = 0.35f;

/// Courses of tiles from the eaves a–d up to b–c.
void Tile(const Plot& plot, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, Color tiles) {
    const int courses = std::max(2, int(glm::distance(a + d, b + c) / 1.2f));
    for (int i = 0; i < courses; ++i) {
        const float low = float(i) / courses, high = float(i + 1) / courses;
        plot.detail.Quad(Lerp(a, b, low), Lerp(a, b, high), Lerp(d, c, high), Lerp(d, c, low),
                         tiles.Shaded(i % 2 == 0 ? 1.05f : 0.95f));
    }
    plot.distant.Quad(a, b, c, d, tiles);
}

void TileAround(const Plot& plot, Vec2 lowSize, float lowY, Vec2 highSize, float highY, Color tiles) {
    const auto low = Corners({-lowSize / 2.0f, lowSize / 2.0f}), high = Corners({-highSize / 2.0f, highSize / 2.0f});
    for (int i = 0; i < 4; ++i) {
        const int next = (i + 1) % 4;
        Tile(plot, AtHeight(low[next], lowY), AtHeight(high[next], highY), AtHeight(high[i], highY),
             AtHeight(low[i], lowY), tiles);
    }
    plot.body.Floor({-highSize / 2.0f, highSize / 2.0f}, highY, tiles.Shaded(0.85f));
}

}  // namespace

void RaiseGableRoof(const Plot& plot, Vec2 size, float rise, Color tiles, Color wall) {
    const float x = size.x / 2, z = size.y / 2 + kEaves, board = std::min(0.18f, rise * 0.1f);
    for (float yaw : {0.0f, 180.0f}) {
        const Plot half = plot.At(Vec3(0), yaw);
        Tile(half, {-x, 0, -z}, {-x, rise, 0}, {x, rise, 0}, {x, 0, -z}, tiles);
        half.body.Triangle({x, 0, -z}, {x, rise, 0}, {x, 0, z}, wall);
        for (float side : {-z, z})
            Bar(half.body, {x + 0.04f, -0.02f, side}, {x + 0.04f, rise + 0.04f, 0}, board, kTrim);
        if (rise > 2) FitRoundWindow(half.At({x, rise * 0.24f, 0}, -90), 0.42f);
    }
    plot.body.Box(kUp * (rise + 0.04f), {size.x + 2 * board + 0.04f, 1.6f * board, 1.6f * board}, tiles.Shaded(0.85f));
}

void RaiseHipRoof(const Plot& plot, Vec2 size, float rise, Color tiles) {
    const Vec2 eaves = size + 2 * kEaves;
    TileAround(plot, eaves, 0, eaves - std::min(eaves.x, eaves.y) + 0.3f, rise, tiles);
}

void RaiseMansardRoof(const Plot& plot, Vec2 size, Color tiles) {
    constexpr float kKnee = 2.4f;
    TileAround(plot, size + 0.2f, 0, size - 1.7f, kKnee, tiles);
    plot.body.Box(kUp * kKnee, AtHeight(size - 1.45f, 0.16f), kTrim);
    RaiseHipRoof(plot.At(kUp * (kKnee + 0.08f)), size - 2.3f, 1, tiles);
}

void RunCornice(const Plot& plot, Vec2 size) {
    const Rect walls{-size / 2.0f, size / 2.0f};
    const auto lip = Corners(walls.Grown(kEaves));
    Band(plot.body, Corners(walls), -0.1f, lip, 0.2f, kTrim);
    Band(plot.body, lip, 0.2f, lip, kCorniceHeight, kTrim);
    Band(plot.body, lip, kCorniceHeight, Corners(walls), kCorniceHeight, kTrim);
}

void AddDormer(const Plot& plot, Color tiles, Color wall) {
    constexpr float kHalf = 0.65f, kHeight = 1.35f, kDepth = 2.6f;
    Stack(plot.body, {0, 0, kDepth / 2}, {2 * kHalf, kHeight, kDepth}, wall);
    const Vec3 left{-kHalf - 0.15f, kHeight, -0.1f}, right{kHalf + 0.15f, kHeight, -0.1f},
        peak{0, kHeight + 0.55f, -0.1f};
    const Vec3 back = kForward * kDepth;
    plot.body.Triangle(left, peak, right, kTrim);
    plot.body.Quad(left, left + back, peak + back, peak, tiles);
    plot.body.Quad(peak, peak + back, right + back, right, tiles);
    Face(plot.body, {0, 0.25f, -0.02f}, {0.98f, 1.02f}, kTrim);
    Pane(plot.body, {0, 0.34f, -0.04f}, {0.8f, 0.84f});
    Face(plot.detail, {0, 0.34f, -0.06f}, {0.06f, 0.84f}, kTrim);
}

void AddChimney(const Plot& plot, float height) {
    Stack(plot.body, Vec3(0), {0.7f, height, 1}, kBrick);
    plot.detail.Box(kUp * height, {0.86f, 0.16f, 1.16f}, kTrim);
    for (float z : {-0.25f, 0.25f}) Bar(plot.detail, {0, height, z}, {0, height + 0.45f, z}, 0.14f, Palette::kRoof, 5);
}

}  // namespace courier::Town
