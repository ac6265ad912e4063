#pragma once

#include <span>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Objects.h"

namespace courier::gl {

/// A corner in world space, as every shader reads it.
struct Vertex {
    Vec3 position{0};
    uint32_t color = 0;
    Vec2 uv{0};
    Mesh::Normal normal;
    int8_t lit = 0;  ///< 127 on what is lit. Shaders read it as the normal's w.
};

using Indices = std::vector<uint32_t>;

/// Corners in the graphics context's memory, from which any choice of triangles can be drawn.
class TriangleBuffer {
public:
    explicit TriangleBuffer(Renderer::Statistics& statistics);

    void Fill(std::span<const Vertex> vertices);
    void Draw(std::span<const uint32_t> indices, int copies = 1) const;

private:
    Renderer::Statistics& statistics_;
    VertexArray layout_;
    Buffer vertices_, indices_;
};

/// A triangle with no area. Software drivers build a shader's code when it is first drawn with, for each state it is
/// drawn in; drawing this in that state beforehand keeps the delay out of play.
inline constexpr uint32_t kRehearsal[] = {0, 0, 0};

/// One triangle that covers the whole target, with uv from 0 to 1 across it.
class FullScreen {
public:
    explicit FullScreen(Renderer::Statistics& statistics);
    void Draw() const;

private:
    TriangleBuffer triangle_;
};

}  // namespace courier::gl
