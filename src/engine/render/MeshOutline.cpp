/*
 * Lists the outline in the World's RenderScene while it is enabled; erasing keeps the others in
 * their order.
 */
#include "engine/render/MeshOutline.h"

#include "engine/core/World.h"
#include "engine/render/RenderScene.h"

namespace courier {

void MeshOutline::OnEnable() {
    GetWorld().Use<RenderScene>().outlines.push_back(this);
}

void MeshOutline::OnDisable() {
    std::erase(GetWorld().Use<RenderScene>().outlines, this);
}

}  // namespace courier
