#include "scenes/town/Plot.h"

#include "scenes/town/Grounds.h"
#include "scenes/town/Scenery.h"

namespace courier::Town {
namespace {

std::array<MeshBuilder::Placement, 4> PlaceAll(Chunk& chunk, const Mat4& matrix) {
    return {{{chunk.body, matrix}, {chunk.detail, matrix}, {chunk.distant, matrix}, {chunk.lettering, matrix}}};
}

Mat4 Pose(const Vec3& offset, float yaw, float scale) {
    return Compose(offset, Euler(0, yaw, 0), Vec3(scale));
}

}  // namespace

Plot::Plot(Scenery& scenery, Chunk& chunk, const Mat4& outer, const Vec3& offset, float yaw, float scale)
    : body(chunk.body),
      detail(chunk.detail),
      distant(chunk.distant),
      lettering(chunk.lettering),
      signs(scenery.signs),
      random(scenery.random),
      scenery_(scenery),
      chunk_(chunk),
      matrix_(outer * Pose(offset, yaw, scale)),
      placements_(PlaceAll(chunk, Pose(offset, yaw, scale))) {}

Plot Plot::At(const Vec3& offset, float yaw, float scale) const {
    return {scenery_, chunk_, matrix_, offset, yaw, scale};
}

void Plot::Solid(const Vec3& foot, const Vec3& size, int layer) const {
    AddBox(foot, size, 0, layer);
    AddObstacle(Corners({Flat(foot - size / 2.0f), Flat(foot + size / 2.0f)}));
}

void Plot::Post(const Vec3& foot, float radius, float height, int layer) const {
    scenery_.AddPost(matrix_ * Vec4(foot, 1), radius * Scale(), height * Scale(), layer);
    AddObstacle(Corners({Flat(foot) - radius, Flat(foot) + radius}));
}

void Plot::Edge(const Vec3& foot, const Vec3& size, float height, int layer) const {
    AddBox(foot, {size.x, height, size.z}, 0, layer);
    AddBox(foot + kUp * height, {size.x, size.y - height, size.z}, 0, Layers::kBarrier);
    AddObstacle(Corners({Flat(foot - size / 2.0f), Flat(foot + size / 2.0f)}));
}

void Plot::SolidOutline(std::span<const Vec2> outline, float height, int layer) const {
    constexpr float kThickness = 1;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec3 from = AtHeight(outline[i]), to = AtHeight(outline[(i + 1) % outline.size()]);
        const Vec3 inward = glm::cross(kUp, Normalized(to - from));
        const Vec3 foot = (from + to + inward * kThickness) / 2.0f;
        const float length = glm::distance(from, to), yaw = YawOf(to - from);
        AddBox(foot, {kThickness, height, length}, yaw, layer);
        if (height < kBarrierHeight) {
            AddBox(foot + kUp * height, {kThickness, kBarrierHeight - height, length}, yaw, Layers::kBarrier);
        }
    }
    AddObstacle(outline);
}

void Plot::CameraVolume(const Vec3& foot, const Vec3& size) const {
    AddBox(foot, size, 0, Layers::kCameraOnly);
}

void Plot::CameraBall(const Vec3& center, float radius) const {
    scenery_.AddCameraBall(matrix_ * Vec4(center, 1), radius * Scale());
}

void Plot::AddBox(const Vec3& foot, const Vec3& size, float yaw, int layer) const {
    const Vec3 forward = matrix_ * Vec4(DirectionOfYaw(yaw), 0);
    scenery_.AddCollider(matrix_ * Vec4(foot, 1), size * glm::length(forward), YawOf(forward), layer);
}

void Plot::AddObstacle(std::span<const Vec2> outline) const {
    std::vector<Vec2>& obstacle = scenery_.footing.obstacles.emplace_back();
    for (Vec2 corner : outline) obstacle.push_back(InTown(AtHeight(corner)));
}

}  // namespace courier::Town
