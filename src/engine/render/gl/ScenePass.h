#pragma once

#include "engine/render/gl/CanvasPass.h"
#include "engine/render/gl/GroundShade.h"
#include "engine/render/gl/OutlinePass.h"
#include "engine/render/gl/ShadowMap.h"
#include "engine/render/gl/SkyPass.h"
#include "engine/render/gl/SurfacePass.h"
#include "engine/render/gl/ViewTarget.h"

namespace courier::gl {

/// Draws a camera's view into the window, by running the other passes in their order.
class ScenePass {
public:
    ScenePass(bool inSoftware, TextureCache& textures, CanvasPass& canvasPass, Renderer::Statistics& statistics);

    /// Finds what the camera sees. It comes before each Draw.
    void Gather(const Camera& camera);
    void Draw(const Camera& camera, std::span<const DrawList> canvases);

private:
    void Rehearse(const View& view, Size2 screenSize);

    CanvasPass& canvasPass_;
    Scenery scenery_;
    Occlusion occlusion_;
    std::vector<Vertex> sceneryVertices_;
    SolidBatches sceneryBatches_;
    TriangleBuffer sceneryBuffer_;
    Actors actors_;
    ShadowMap shadowMap_;
    GroundShade groundShade_;
    SurfacePass surfacePass_;
    SkyPass skyPass_;
    OutlinePass outlinePass_;
    ViewTarget target_;
    uint64_t framesDrawn_ = 0;
};

}  // namespace courier::gl
