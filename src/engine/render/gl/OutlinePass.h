#pragma once

#include "engine/render/gl/Actors.h"
#include "engine/render/gl/Program.h"

namespace courier::gl {

/// Draws a rim around a shape: the shape itself, shifted a few pixels each way, wherever the unshifted one is not.
class OutlinePass {
public:
    OutlinePass();

    void Draw(const View& view, Size2 screenSize, const TriangleBuffer& vertices, const Actors::Outline& outline) const;

private:
    Program program_;
};

}  // namespace courier::gl
