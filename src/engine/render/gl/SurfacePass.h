#pragma once

#include <array>

#include "engine/render/gl/Batches.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/TextureCache.h"

namespace courier::gl {

/// Lights and draws batches of the 3D view.
class SurfacePass {
public:
    SurfacePass(TextureCache& textures, bool inSoftware);

    /// `groundView` is the one that the ground's shade was drawn with.
    void SetViews(const View& view, const View& groundView);
    void Draw(const TriangleBuffer& vertices, std::span<const Batch> batches);
    void Rehearse(const TriangleBuffer& vertices);

private:
    TextureCache& textures_;
    const bool inSoftware_;
    std::array<Program, size_t(Surface::Count)> programs_;
};

}  // namespace courier::gl
