/*
 * Lays a quadratic curve through three control points and stores it as 17 points at equal
 * distances. The constructor measures the curve in 64 fine steps, then looks up where each equal
 * share of the length falls. At and ComesWithin use only the stored points.
 */
#include "engine/traffic/Track.h"

namespace courier {

Track::Track(Vec2 from, Vec2 corner, Vec2 to) {
    constexpr int kFineSteps = 64, kSteps = 16;
    const auto pointAt = [&](float t) {
        const Vec2 a = Lerp(from, corner, t), b = Lerp(corner, to, t);
        return Point{Lerp(a, b, t), Normalized(b - a)};
    };

    // The curve's own parameter runs unevenly, which would make a car surge in a turn.
    std::vector<float> travelled{0};
    for (int i = 1; i <= kFineSteps; ++i) {
        length_ += glm::distance(pointAt(float(i - 1) / kFineSteps).position, pointAt(float(i) / kFineSteps).position);
        travelled.push_back(length_);
    }
    for (int i = 0, fine = 0; i <= kSteps; ++i) {
        const float distance = length_ * float(i) / kSteps;
        while (fine + 1 < kFineSteps && travelled[fine + 1] < distance) ++fine;
        // Turns a distance back into the curve's parameter: halfway between the lengths at fine
        // steps 10 and 11 gives 10.5 / 64. Distances only grow, so `fine` never has to go back.
        points_.push_back(
            pointAt((float(fine) + InverseLerp(travelled[fine], travelled[fine + 1], distance)) / kFineSteps));
    }
}

Track::Point Track::At(float distance) const {
    const float step = Clamp01(distance / length_) * float(points_.size() - 1);
    // At the very end step is 16, so the index is held at 15 and the blend reaches 1, which gives
    // the last point without reading past it.
    const size_t index = std::min(size_t(step), points_.size() - 2);
    const Point &a = points_[index], &b = points_[index + 1];
    return {Lerp(a.position, b.position, step - float(index)),
            glm::normalize(Lerp(a.heading, b.heading, step - float(index)))};
}

// Compares stored points, not the stretches between them, so the result is as fine as their
// spacing.
bool Track::ComesWithin(float distance, const Track& other) const {
    for (const Point& mine : points_) {
        for (const Point& theirs : other.points_) {
            if (LengthSquared(mine.position - theirs.position) < distance * distance) return true;
        }
    }
    return false;
}

}  // namespace courier
