#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace courier {

/// Where a person can walk, as a World system. Without a mesh there are no paths.
class Navigation {
public:
    Navigation();
    ~Navigation();

    /// Builds the mesh over level ground at `height`, less the obstacles: convex outlines seen from above, (x, z).
    void Build(std::span<const Rect> ground, std::span<const std::vector<Vec2>> obstacles, float height);

    /// The corners of the shortest walk, both ends included; none if there is no way.
    std::vector<Vec3> FindPath(const Vec3& from, const Vec3& to) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace courier
