#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace courier {

/// While enabled, draws one rim around the meshes on and below its node.
class MeshOutline : public Component {
public:
    Color color = Color::Hex(0xFFE066);
    float width = 3;  ///< Pixels on a screen 720 high.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace courier
