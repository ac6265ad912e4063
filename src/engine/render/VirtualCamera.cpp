/*
 * Lists the viewpoint in the World's RenderScene while it is enabled, leaving the others in order.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/core/World.h"
#include "engine/render/RenderScene.h"

namespace courier {

void VirtualCamera::OnEnable() {
    GetWorld().Use<RenderScene>().viewpoints.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(GetWorld().Use<RenderScene>().viewpoints, this);
}

}  // namespace courier
