#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace courier {

/// Triangles with a colour at each corner. A face's front is the side from which its corners run clockwise, so that
/// its normal is cross(b − a, c − a). Made by MeshBuilder, then shared and never changed.
struct Mesh {
    /// A unit vector in three bytes: a town has over a million corners.
    struct Normal {
        int8_t x = 0, y = 0, z = 0;  ///< In 127ths.

        Normal() = default;
        Normal(const Vec3& unit) : x(int8_t(unit.x * 127.4f)), y(int8_t(unit.y * 127.4f)), z(int8_t(unit.z * 127.4f)) {}

        Vec3 Unpacked() const { return Vec3(x, y, z) / 127.0f; }
        bool operator==(const Normal&) const = default;
    };

    struct Vertex {
        Vec3 position;
        Normal normal;
        uint32_t color;  ///< Color::Packed()
    };

    std::vector<Vertex> vertices;
    std::vector<Vec2> uvs;  ///< Of the first so many vertices; most meshes have none.
    std::vector<uint32_t> indices;
    Vec3 lowest{0}, highest{0};  ///< Its bounding box.
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace courier
