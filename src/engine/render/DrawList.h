#pragma once

#include <optional>
#include <vector>

#include "engine/render/Bitmap.h"

namespace courier {

/// One canvas as flat triangles, blended in order. This is all that the renderer knows of the UI.
struct DrawList {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        uint32_t color;  ///< Color::Packed(), not premultiplied; multiplies the texture.
    };

    struct Batch {
        Sprite texture;            ///< Empty for plain colour.
        std::optional<Rect> clip;  ///< Screen pixels from the bottom left; on the screen only.
        uint32_t firstIndex = 0, indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    /// Without it, positions are screen pixels from the bottom left. With it, (x, y, 0) is a point on a surface in
    /// the 3D view, which is unlit, seen from its −Z side only and hidden by what stands in front of it.
    std::optional<Mat4> toWorld;
};

}  // namespace courier
