#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace courier {

/// Draws a mesh at its node. The renderer culls and batches, so a figure may be a tree of many small ones.
class MeshRenderer : public Component {
public:
    explicit MeshRenderer(MeshPtr shape = nullptr, MaterialPtr material = LitMaterial())
        : mesh(std::move(shape)), materials{std::move(material)} {}

    MeshPtr mesh;
    std::vector<MaterialPtr> materials;  ///< The mesh is drawn once with each.
    /// Never moves, changes or hides once its scene is loaded, so its lighting and shadow are worked out once.
    bool isStatic = false;
    bool castsShadow = true;
    /// Drawn only while the camera is this far from the middle of its bounds, in metres. Two renderers with the
    /// same `distanceFrom` and ranges that meet are the near and the far version of one thing.
    float nearestDistance = 0, farthestDistance = 1e9f;
    Ref<Node> distanceFrom;  ///< Optional: measure to this node instead.

private:
    void OnEnable() override;
    void OnDisable() override;

    size_t place_ = 0;  ///< In the RenderScene's list, while enabled.
};

}  // namespace courier
