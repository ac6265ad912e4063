#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace courier {

/// Triangles with a colour at each corner. A face's front is the side from which its corners run clockwise, so that
/// its normal is cross(b − a, c − a). Made by MeshBuilder, then shared and never changed.
struct Mesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        uint32_t color;  ///< Color::Packed()
        Vec2 uv{0};
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    Vec3 lowest{0}, highest{0};  ///< Its bounding box.
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace courier
