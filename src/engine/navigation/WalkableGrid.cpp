/*
 * Lays a grid over the bounds of all the ground, marks the cells on it and then clears those too
 * near an obstacle. The order matters: ground marked later would cover obstacles again. Without
 * ground the grid has no cells, so nothing is walkable.
 */
#include "engine/navigation/WalkableGrid.h"

namespace courier {
namespace {

Rect Including(const Rect& rect, Vec2 point) {
    return {glm::min(rect.min, point), glm::max(rect.max, point)};
}

bool IsWithin(float reach, std::span<const Vec2> convex, Vec2 point) {
    bool leftOfSome = false, rightOfSome = false;
    for (size_t i = 0; i < convex.size(); ++i) {
        const Vec2 a = convex[i], b = convex[(i + 1) % convex.size()];
        if (LengthSquared(point - NearestOnSegment(point, a, b)) < reach * reach) return true;
        (glm::dot(point - a, RightOf(b - a)) < 0 ? leftOfSome : rightOfSome) = true;
    }
    // A point on the same side of every edge is inside, whichever way round the outline runs,
    // which is why the outline must be convex.
    return leftOfSome != rightOfSome;
}

}  // namespace

WalkableGrid::WalkableGrid(std::span<const Rect> ground, std::span<const std::vector<Vec2>> obstacles) {
    if (ground.empty()) return;
    Rect bounds = ground.front();
    for (const Rect& rect : ground) bounds = Including(Including(bounds, rect.min), rect.max);
    origin_ = bounds.min;
    size_ = glm::ceil(bounds.Size() / kCell);
    cells_.resize(size_t(size_.x) * size_t(size_.y));

    for (const Rect& rect : ground) Mark(rect, true, [](Vec2) { return true; });
    for (const std::vector<Vec2>& outline : obstacles) {
        Rect around{outline.front(), outline.front()};
        for (const Vec2 corner : outline) around = Including(around, corner);
        Mark(around.Grown(kClearance), false, [&](Vec2 point) { return IsWithin(kClearance, outline, point); });
    }
}

template <class Test>
void WalkableGrid::Mark(const Rect& area, bool walkable, Test covers) {
    // Rounding picks the cells whose centres lie in the area. An edge at 0.5 metres is 1.25 cells
    // and rounds to 1, whose centre is at 0.6; one at 0.7 rounds to 2.
    const Size2 first = glm::max(Size2(glm::round((area.min - origin_) / kCell)), 0);
    const Size2 end = glm::min(Size2(glm::round((area.max - origin_) / kCell)), size_);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            uint8_t& cell = cells_[y * size_.x + x];
            if (cell != walkable && covers(origin_ + (Vec2(x, y) + 0.5f) * kCell)) cell = walkable;
        }
    }
}

}  // namespace courier
