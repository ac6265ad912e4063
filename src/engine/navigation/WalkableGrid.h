#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Plane.h"

namespace courier {

/// The ground in square cells, each marked by whether a person's middle can be there.
class WalkableGrid {
public:
    static constexpr float kCell = 0.4f;       ///< Metres.
    static constexpr float kClearance = 0.6f;  ///< Kept from obstacles: a person's radius and a little more.

    WalkableGrid(std::span<const Rect> ground, std::span<const std::vector<Vec2>> obstacles);

    Vec2 Origin() const { return origin_; }
    Size2 Size() const { return size_; }
    /// False outside the grid.
    bool IsWalkable(Size2 cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < size_.x && cell.y < size_.y && cells_[cell.y * size_.x + cell.x];
    }

private:
    /// Sets the cells in `area` whose centres pass the test.
    template <class Test>
    void Mark(const Rect& area, bool walkable, Test covers);

    Vec2 origin_{0};
    Size2 size_{0};
    std::vector<uint8_t> cells_;
};

}  // namespace courier
