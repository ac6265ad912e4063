#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Bitmap.h"

namespace courier {

/// How a mesh or a line is drawn.
struct Material {
    enum class Shading {
        Lit,      ///< Sun, shadows and haze.
        Unlit,    ///< Haze only: lamps, markers, screens.
        Outline,  ///< A rim of `color` around the shape.
    };

    Shading shading = Shading::Lit;
    Color color = kWhite;      ///< Multiplies the mesh's colours.
    bool transparent = false;  ///< Blended by alpha, after everything solid, from both sides.
    Sprite picture;            ///< Optional; multiplies too.
};

using MaterialPtr = std::shared_ptr<const Material>;

/// Plain lit and plain unlit, shared by everything that needs no more.
const MaterialPtr& LitMaterial();
const MaterialPtr& UnlitMaterial();

/// Materials by path, as a World system: scenes put them in, components look them up.
struct MaterialLibrary {
    std::map<std::string, MaterialPtr> materials;

    MaterialPtr Load(const std::string& path) const {
        const auto found = materials.find(path);
        return found == materials.end() ? nullptr : found->second;
    }
};

}  // namespace courier
