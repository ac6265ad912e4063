#pragma once

#include "scenes/Layers.h"
#include "scenes/town/Colors.h"
#include "scenes/town/Shapes.h"

namespace courier::Town {

class Scenery;
class Signs;

/// The meshes of one square of the town, which are drawn or skipped together.
struct Chunk {
    MeshBuilder body, detail, distant, lettering;
};

/// A place to build on, with its own origin and heading. What stands on it faces −Z. While a plot lives it displaces
/// all that is added to its chunk, so only the newest plot may be used.
class Plot {
public:
    /// Too high to jump, even from the top of something else.
    static constexpr float kBarrierHeight = 6;
    /// As tall as a garden's hedge or a railing on a quay.
    static constexpr float kRailHeight = 1.1f;

    Plot(Scenery& scenery, Chunk& chunk, const Mat4& outer, const Vec3& offset, float yaw, float scale);

    Plot At(const Vec3& offset, float yaw = 0, float scale = 1) const;
    /// Where a point of this plot lies in the town.
    Vec2 InTown(const Vec3& point) const { return Flat(Vec3(matrix_ * Vec4(point, 1))); }

    /// An obstacle in the shape of a box that stands on `foot`.
    void Solid(const Vec3& foot, const Vec3& size, int layer = Layers::kProp) const;
    /// An upright post as round and as thin as it is drawn, so that a bike glances off it.
    void Post(const Vec3& foot, float radius, float height, int layer = Layers::kProp) const;
    /// A solid `height` tall, which those on foot can neither climb nor jump: above it they meet a barrier up to
    /// the top of `size`.
    void Edge(const Vec3& foot, const Vec3& size, float height, int layer = Layers::kProp) const;
    /// An obstacle with a convex outline, clockwise in (x, z), `height` tall, that cannot be climbed.
    void SolidOutline(std::span<const Vec2> outline, float height, int layer = Layers::kProp) const;
    /// Where a crown, an awning or a sign is drawn, which nothing bumps into but the camera keeps out of: a box that
    /// stands on `foot`,
    void CameraVolume(const Vec3& foot, const Vec3& size) const;
    /// or a ball.
    void CameraBall(const Vec3& center, float radius) const;

    MeshBuilder& body;       ///< Drawn at any distance.
    MeshBuilder& detail;     ///< Drawn only near the camera,
    MeshBuilder& distant;    ///< and this in its place further off.
    MeshBuilder& lettering;  ///< Panels that show parts of the signs' picture.
    const Signs& signs;
    Random& random;

private:
    /// Of a metre of the plot's, in the world.
    float Scale() const { return glm::length(Vec3(matrix_ * Vec4(kForward, 0))); }
    void AddBox(const Vec3& foot, const Vec3& size, float yaw, int layer) const;
    void AddObstacle(std::span<const Vec2> outline) const;

    Scenery& scenery_;
    Chunk& chunk_;
    Mat4 matrix_;
    std::array<MeshBuilder::Placement, 4> placements_;
};

}  // namespace courier::Town
