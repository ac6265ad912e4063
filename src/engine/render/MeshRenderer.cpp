/*
 * Lists enabled renderers in the RenderScene, each remembering its index so that leaving needs no
 * search.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/World.h"
#include "engine/render/RenderScene.h"

namespace courier {

void MeshRenderer::OnEnable() {
    auto& meshes = GetWorld().Use<RenderScene>().meshes;
    place_ = meshes.size();
    meshes.push_back(this);
}

void MeshRenderer::OnDisable() {
    auto& meshes = GetWorld().Use<RenderScene>().meshes;
    // The last renderer fills the gap and must learn its new index, or it would later remove the
    // wrong one.
    meshes[place_] = meshes.back();
    meshes[place_]->place_ = place_;
    meshes.pop_back();
}

}  // namespace courier
