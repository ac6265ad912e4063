#pragma once

#include <array>

#include "engine/core/Math.h"

namespace courier {

/// Anticlockwise from the bottom left.
inline std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

/// Moves, turns and scales points of a plane.
struct Transform2 {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0};

    Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
    Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    /// `inner` first, then this.
    Transform2 operator*(const Transform2& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), (*this)(inner.origin)};
    }

    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// Scaled to nothing.
    bool IsFlat() const { return std::abs(Determinant()) < 1e-8f; }

    /// The point that lands on `point`; the origin if the transform is flat.
    Vec2 Undo(Vec2 point) const {
        if (IsFlat()) return Vec2(0);
        const Vec2 v = point - origin;
        return Vec2(v.x * yAxis.y - v.y * yAxis.x, xAxis.x * v.y - xAxis.y * v.x) / Determinant();
    }

    Rect Bounds(const Rect& rect) const {
        const Vec2 center = (*this)(rect.Center()), half = rect.Size() * 0.5f;
        const Vec2 reach = glm::abs(xAxis * half.x) + glm::abs(yAxis * half.y);
        return {center - reach, center + reach};
    }
};

}  // namespace courier
