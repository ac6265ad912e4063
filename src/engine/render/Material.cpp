/*
 * Builds each of the two shared materials on first request and returns that same one from then on.
 */
#include "engine/render/Material.h"

namespace courier {

const MaterialPtr& LitMaterial() {
    static const MaterialPtr material = std::make_shared<Material>();
    return material;
}

const MaterialPtr& UnlitMaterial() {
    static const MaterialPtr material = std::make_shared<Material>(Material{.shading = Material::Shading::Unlit});
    return material;
}

}  // namespace courier
