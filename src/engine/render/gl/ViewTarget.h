#pragma once

#include <optional>

#include "engine/render/gl/Program.h"
#include "engine/render/gl/TriangleBuffer.h"

namespace courier::gl {

/// What the 3D view is drawn into, at a resolution of its own, and how its edges are smoothed on the way to the
/// window: by several samples to a pixel where that is cheap, and else by a filter that blends the steps of each edge.
class ViewTarget {
public:
    ViewTarget(bool multisampled, Renderer::Statistics& statistics);

    void Begin(Size2 size);
    /// Fills the window, and leaves it as what is drawn into.
    void Show(Size2 screenSize) const;

private:
    void Resize(Size2 size);

    const bool multisampled_;
    Program copyProgram_, smoothingProgram_;
    FullScreen fullScreen_;
    std::optional<Target> picture_;
    Framebuffer samples_;
    Renderbuffer sampleColors_, depth_;
};

}  // namespace courier::gl
