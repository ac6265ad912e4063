#include "engine/render/gl/ScenePass.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace courier::gl {

ScenePass::ScenePass(bool inSoftware, TextureCache& textures, CanvasPass& canvasPass, Renderer::Statistics& statistics)
    : canvasPass_(canvasPass),
      sceneryBuffer_(statistics),
      actors_(statistics),
      shadowMap_(statistics),
      groundShade_(statistics),
      surfacePass_(textures, inSoftware),
      skyPass_(statistics),
      target_(!inSoftware, statistics) {
    glReleaseShaderCompiler();
}

void ScenePass::Gather(const Camera& camera) {
    const RenderScene& scene = camera.GetWorld().Use<RenderScene>();
    const View view(camera, camera.GetWorld().Use<Screen>().size);
    if (scenery_.Sync(scene.meshes)) shadowMap_.Forget();
    occlusion_.Begin(view);
    sceneryVertices_.clear();
    sceneryBatches_.Clear();
    scenery_.AddVisible(view, occlusion_, sceneryVertices_, sceneryBatches_);
    sceneryBuffer_.Fill(sceneryVertices_);
    actors_.Gather(scene, view, occlusion_);
}

void ScenePass::Draw(const Camera& camera, std::span<const DrawList> canvases) {
    World& world = camera.GetWorld();
    const Screen& screen = world.Use<Screen>();
    const View view(camera, screen.size), groundView = GroundShade::ViewFor(camera, screen.size);

    shadowMap_.Update(scenery_, view.eye);
    groundShade_.Draw(groundView, actors_, screen.RenderSize());

    target_.Begin(screen.RenderSize());
    // In the second frame, so that the first picture does not wait for it.
    if (framesDrawn_++ == 1) Rehearse(view, screen.size);
    surfacePass_.SetViews(view, groundView);
    // The rider, the bike and the people stand nearest the eye, so drawn first they spare the shading of the street
    // behind them. Nothing of theirs lies flat on the town's surfaces, so the order changes no pixel.
    surfacePass_.Draw(actors_.Vertices(), actors_.solids.All());
    surfacePass_.Draw(sceneryBuffer_, sceneryBatches_.All());
    skyPass_.Draw(view, world.GetClock().Time());

    canvasPass_.DrawInWorld(canvases, view);
    surfacePass_.Draw(actors_.Vertices(), actors_.blended);
    for (const Actors::Outline& outline : actors_.outlines)
        outlinePass_.Draw(view, screen.size, actors_.Vertices(), outline);
    target_.Show(screen.size);
}

void ScenePass::Rehearse(const View& view, Size2 screenSize) {
    surfacePass_.Rehearse(actors_.Vertices());
    outlinePass_.Draw(view, screenSize, actors_.Vertices(),
                      {.indices = Indices(std::begin(kRehearsal), std::end(kRehearsal))});
    DrawList canvas = canvasPass_.Rehearsal();
    canvas.toWorld = Compose(view.eye + kForward);
    canvasPass_.DrawInWorld({&canvas, 1}, view);
}

}  // namespace courier::gl
