#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace courier {

/// A level ribbon through a list of points. A material's picture repeats along it, once for each width of length,
/// with its top towards the last point and measured from there, so that it stays put while the start moves.
class WorldLine : public Component {
public:
    std::vector<Vec3> points;
    bool worldSpace = false;  ///< Else the points are local to the node.
    float width = 0.3f;
    MaterialPtr material;

    /// In world space.
    MeshPtr Ribbon() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace courier
