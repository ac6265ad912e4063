/*
 * Builds a line's ribbon as an upward-facing mesh, two vertices to a point, and lists the line in
 * the RenderScene while it is enabled.
 */
#include "engine/render/WorldLine.h"

#include "engine/core/World.h"
#include "engine/render/RenderScene.h"

namespace courier {
namespace {

constexpr float kShortestStretch = 0.01f;

/// To the right of a ribbon that turns from one level direction to another, long enough to keep its width; but
/// not so long that a hairpin grows a spike.
Vec3 Mitre(Vec2 arriving, Vec2 leaving) {
    // Dividing by the cosine of half the turn keeps the width: 1.41 at a right angle, and at most
    // 2, reached at 120 degrees.
    const Vec2 along = Normalized(arriving + leaving);
    return Vec3(along.y, 0, -along.x) / std::max(glm::dot(along, leaving), 0.5f);
}

}  // namespace

MeshPtr WorldLine::Ribbon() const {
    std::vector<Vec3> path;
    for (const Vec3& point : points) {
        const Vec3 placed = worldSpace ? point : GetNode().TransformPoint(point);
        // Measured on the level from the last point kept, so a purely vertical step is dropped
        // too. Each remaining stretch has a heading.
        if (path.empty() || glm::distance(Flat(path.back()), Flat(placed)) > kShortestStretch) path.push_back(placed);
    }
    auto mesh = std::make_shared<Mesh>();
    if (path.size() < 2 || width <= 0) return mesh;

    const auto heading = [&](size_t from) { return Normalized(Flat(path[from + 1] - path[from])); };
    const size_t last = path.size() - 1;
    float toEnd = 0;
    // Runs from the last point back, so the length to the end is known at each one. At either end
    // both headings are the same, which gives a square edge.
    for (size_t i = last + 1; i-- > 0;) {
        const Vec3 right = Mitre(heading(i == 0 ? 0 : i - 1), heading(std::min(i, last - 1))) * (width / 2);
        if (i < last) toEnd += glm::distance(path[i], path[i + 1]);
        const auto at = uint32_t(mesh->vertices.size());
        for (const float side : {-1.0f, 1.0f}) {
            mesh->vertices.push_back({path[i] + right * side, kUp, kWhite.Packed()});
            // At a width of 0.5, a point 2 from the end gets 4, four repeats of the picture.
            mesh->uvs.emplace_back((side + 1) / 2, toEnd / width);
        }
        // Joins this pair to the one added just before, which belongs to the next point along;
        // clockwise from above.
        if (i < last) mesh->indices.insert(mesh->indices.end(), {at, at - 2, at - 1, at, at - 1, at + 1});
    }
    return mesh;
}

void WorldLine::OnEnable() {
    GetWorld().Use<RenderScene>().lines.push_back(this);
}

void WorldLine::OnDisable() {
    std::erase(GetWorld().Use<RenderScene>().lines, this);
}

}  // namespace courier
