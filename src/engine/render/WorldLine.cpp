#include "engine/render/WorldLine.h"

#include "engine/core/World.h"
#include "engine/render/RenderScene.h"

namespace courier {

void WorldLine::OnEnable() {
    GetWorld().Use<RenderScene>().lines.push_back(this);
}

void WorldLine::OnDisable() {
    std::erase(GetWorld().Use<RenderScene>().lines, this);
}

}  // namespace courier
