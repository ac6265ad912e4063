#pragma once

#include "engine/render/gl/Program.h"
#include "engine/render/gl/TriangleBuffer.h"

namespace courier::gl {

/// The sky and its drifting clouds. It is drawn after the town, so that only the pixels left over pay for it.
class SkyPass {
public:
    explicit SkyPass(Renderer::Statistics& statistics);

    void Draw(const View& view, double seconds) const;

private:
    Program cloudProgram_, skyProgram_;
    TriangleBuffer clouds_;
    Indices cloudIndices_;
    FullScreen fullScreen_;
};

}  // namespace courier::gl
