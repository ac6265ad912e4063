#pragma once

#include <array>
#include <glm/mat4x3.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/TriangleBuffer.h"

namespace courier::gl {

/// Copies chosen triangles of a mesh into a frame's list of corners, placed in the world and coloured. A triangle is
/// named by where it starts in the mesh's indices.
class MeshPlacer {
public:
    MeshPlacer(const Mesh& mesh, const Mat4& toWorld, const Material& material, std::vector<Vertex>& vertices);

    /// A point (w = 1) or a direction (w = 0) in the mesh's own space, for Faces.
    Vec4 ToLocal(const Vec4& target) const { return {toLocal_ * (Vec3(target) - toWorld_[3] * target.w), target.w}; }

    /// `least` is twice the triangle's area, as the target sees it, times its distance.
    bool Faces(uint32_t triangle, const Vec4& localTarget, float least = 0) const {
        const uint32_t* corners = &mesh_.indices[triangle];
        const Vec3& origin = mesh_.vertices[corners[0]].position;
        const Vec3 normal =
            glm::cross(mesh_.vertices[corners[1]].position - origin, mesh_.vertices[corners[2]].position - origin);
        return glm::dot(normal, Vec3(localTarget) - origin * localTarget.w) > least;
    }

    /// Its first corner as placed; good until anything more is.
    const Vertex& FirstCorner(uint32_t triangle) { return vertices_[Place(mesh_.indices[triangle])]; }

    void Add(uint32_t triangle, Indices& indices) {
        for (uint32_t i = triangle; i < triangle + 3; ++i) indices.push_back(Place(mesh_.indices[i]));
    }

    void AddAll(Indices& indices);
    void AddFacing(const Vec4& target, Indices& indices);

private:
    struct Placed {
        uint32_t inMesh = ~0u, inList = 0;
    };

    uint32_t Place(uint32_t corner) {
        Placed& placed = recent_[corner % recent_.size()];
        if (placed.inMesh != corner) placed = {corner, Append(corner)};
        return placed.inList;
    }

    uint32_t Append(uint32_t index);

    const Mesh& mesh_;
    const glm::mat4x3 toWorld_;
    const glm::mat3 toLocal_;
    const Color tint_;
    const bool isTinted_, isInPlace_;
    std::vector<Vertex>& vertices_;
    /// Triangles share corners only with their neighbours in the list, so a short memory finds nearly all of them.
    std::array<Placed, 16> recent_;
    const int8_t lit_;
    Mesh::Normal faceNormal_, placedNormal_;
};

}  // namespace courier::gl
