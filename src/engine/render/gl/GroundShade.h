#pragma once

#include <optional>

#include "engine/render/gl/Actors.h"
#include "engine/render/gl/Program.h"

namespace courier::gl {

/// The shadows on a level plain at height 0, as the camera would see them, at a fraction of its resolution. Ground
/// finds its own shade there by following the sun's ray down. So the shadows of moving things are as fine as the
/// picture at every distance and climb kerbs, and the ground, which fills half the picture, takes one look-up a pixel.
class GroundShade {
public:
    explicit GroundShade(Renderer::Statistics& statistics);

    /// A little wider than the camera's, for the rays that leave the picture on their way down from a pavement.
    static View ViewFor(const Camera& camera, Size2 screenSize);

    /// Makes the result the shaders' `groundShade`: in red the sun that arrives, in green the shadows of actors alone.
    void Draw(const View& view, const Actors& actors, Size2 renderSize);

private:
    Program casterProgram_, plainProgram_;
    TriangleBuffer plain_;
    std::optional<Target> silhouettes_, shade_;
};

}  // namespace courier::gl
