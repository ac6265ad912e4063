#pragma once

#include "engine/core/Node.h"
#include "engine/render/Mesh.h"

namespace courier {

/// Metres from the camera.
struct LevelOfDetail {
    float simpleFrom;
    float hiddenFrom;

    static const LevelOfDetail kFigure, kCar;
};

inline const LevelOfDetail LevelOfDetail::kFigure{48, 110};
inline const LevelOfDetail LevelOfDetail::kCar{60, 260};

/// Lets one plain mesh stand in, at a distance, for all the meshes on and below `model`.
void AddFarVersion(Node& model, MeshPtr simple, const LevelOfDetail& distances);

}  // namespace courier
