#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/render/gl/TriangleBuffer.h"

namespace courier::gl {

/// Draws the UI.
class CanvasPass {
public:
    CanvasPass(TextureCache& textures, Renderer::Statistics& statistics);

    /// Draws those of the canvases that are on 3D surfaces, and clears the alpha under them: they are already smooth.
    void DrawInWorld(std::span<const DrawList> canvases, const View& view);
    /// Draws the others.
    void DrawOnScreen(std::span<const DrawList> canvases, Size2 screenSize);
    /// A canvas that shows nothing, in every way that a canvas can be drawn.
    DrawList Rehearsal() const;

private:
    void Draw(const DrawList& canvas, const Mat4& toClip);

    TextureCache& textures_;
    Program plainProgram_, picturedProgram_;
    TriangleBuffer buffer_;
    std::vector<Vertex> vertices_;
};

}  // namespace courier::gl
