#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace courier {

/// One edge of a rectangle.
struct Side {
    Vec2 middle;
    Vec2 outward;
    float length;

    /// To the right, for someone outside who faces the edge.
    Vec2 Along() const { return {-outward.y, outward.x}; }
    Vec2 Point(float along, float inward = 0) const { return middle + Along() * along - outward * inward; }
    /// The heading of someone outside who faces the edge.
    float Yaw() const { return YawOf(AtHeight(-outward)); }
};

/// South, east, north and west: each is to the right of the one before.
std::array<Side, 4> SidesOf(const Rect& rect);

/// These three run clockwise as seen from above.
std::vector<Vec2> Corners(const Rect& rect);
std::vector<Vec2> RoundedOutline(const Rect& rect, float radius, int stepsPerCorner);
std::vector<Vec2> Oval(Vec2 center, Vec2 radii, int corners);

/// Two rows of gardens, back to back. Each has an odd number, so that there is a gate in the middle.
struct GardenLayout {
    struct Gate {
        Vec2 position;
        Side side;
        std::array<bool, 2> atEnd;  ///< Whether its garden is the leftmost, and whether the rightmost, of its row.
    };

    explicit GardenLayout(const Rect& area) : block(area) {}

    Rect block;
    int toARow = std::max(3, int(block.Size().x / 15) | 1);
    Vec2 gardenSize = block.Size() / Vec2(toARow, 2);

    std::vector<Gate> Gates() const;
};

/// A pond with a walk around it, and a path from the walk to the middle of each side.
struct ParkLayout {
    static constexpr float kPathWidth = 4;
    static constexpr int kCorners = 32;

    explicit ParkLayout(const Rect& area) : lawn(area) {}

    Rect lawn;
    Vec2 center = lawn.Center();
    Vec2 walkRadii = lawn.Size() * 0.27f;
    Vec2 pondRadii = walkRadii - 8.5f;

    /// The middle of the walk, or a line `outset` further from the pond.
    std::vector<Vec2> Walk(float outset = 0) const { return Oval(center, walkRadii + outset, kCorners); }
    std::vector<Vec2> Pond(float outset = 0) const { return Oval(center, pondRadii + outset, kCorners); }
    /// Where the path from one side meets the middle of the walk.
    Vec2 PathEnd(const Side& side) const { return center + side.outward * walkRadii; }
};

/// The town hall in the middle, a fountain to its west and a market to its east.
struct SquareLayout {
    static constexpr float kFountainWalk = 7.5f;  ///< Radius.

    explicit SquareLayout(const Rect& area) : paving(area) {}

    Rect paving;
    Vec2 fountain = paving.Center() - Vec2(paving.Size().x * 0.32f, 0);
    Vec2 market = paving.Center() + Vec2(paving.Size().x * 0.32f, 0);
    Rect hall{paving.Center() + Vec2(-12, 0), paving.Center() + Vec2(12, 11)};
    Rect aisle{market - Vec2(10, 1.5f), market + Vec2(10, 1.5f)};
};

}  // namespace courier
