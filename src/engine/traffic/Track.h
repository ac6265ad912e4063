#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace courier {

/// A line that cars follow, seen from above: a lane, or a way through a junction.
class Track {
public:
    struct Point {
        Vec2 position;
        Vec2 heading;  ///< Unit length.
    };

    /// Leaves `from` towards `corner` and arrives at `to` from it, on a smooth curve.
    Track(Vec2 from, Vec2 corner, Vec2 to);

    float Length() const { return length_; }
    bool IsStraight() const { return glm::dot(points_.front().heading, points_.back().heading) > 0.99f; }
    /// Held within the track's ends.
    Point At(float distance) const;
    bool ComesWithin(float distance, const Track& other) const;

private:
    std::vector<Point> points_;  ///< Evenly spaced.
    float length_ = 0;
};

}  // namespace courier
