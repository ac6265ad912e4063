#pragma once

#include <vector>

#include "engine/render/gl/View.h"

namespace courier::gl {

/// A coarse picture of how near the walls and roofs in view are. In a street they hide most of the town, and what is
/// found to be behind them need not be drawn.
class Occlusion {
public:
    using Corners = std::array<Vec3, 3>;

    void Begin(const View& view);
    void AddWall(const Corners& triangle);
    bool Hides(const Bounds& bounds) const;

private:
    static constexpr int kWidth = 256, kHeight = 96;

    /// Cells across and up, each times the depth, and the depth.
    Vec3 Project(const Vec3& point) const { return toCells_ * (point - eye_); }
    /// The corners are cells across and up, and the nearness.
    void Fill(Vec3 a, Vec3 b, Vec3 c);

    Vec3 eye_{0};
    glm::mat3 toCells_{1};
    std::vector<float> nearness_;  ///< One over the depth; 0 where there is no wall.
};

}  // namespace courier::gl
