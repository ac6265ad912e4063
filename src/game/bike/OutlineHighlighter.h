#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"

namespace courier {

/// Highlights a model by drawing each of its meshes once more, with an outline material.
class OutlineHighlighter : public Component {
public:
    MaterialPtr outlineMaterial;
    bool includeInactive = true;
    std::vector<Ref<MeshRenderer>> renderers;  ///< If empty, those on and below this node.

    /// Switching it off restores the materials that the meshes had when the scene was made.
    void SetOutline(bool enable);

private:
    void OnCreate() override;

    std::vector<std::vector<MaterialPtr>> originalMats_;
    bool isOn_ = false;
};

}  // namespace courier
