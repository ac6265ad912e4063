/*
 * Splits a model's visibility by distance between its own meshes and one simple substitute.
 */
#include "scenes/models/LevelOfDetail.h"

#include "engine/render/MeshRenderer.h"

namespace courier {

void AddFarVersion(Node& model, MeshPtr simple, const LevelOfDetail& distances) {
    // Must run before the child is added, or the far mesh would get the near range too. Measuring
    // from `model` makes all parts switch together.
    for (MeshRenderer* near : model.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        near->distanceFrom = model;
        near->farthestDistance = distances.simpleFrom;
    }
    MeshRenderer& far = model.CreateChild("FarVersion").Add<MeshRenderer>(std::move(simple));
    far.distanceFrom = model;
    far.nearestDistance = distances.simpleFrom;
    far.farthestDistance = distances.hiddenFrom;
}

}  // namespace courier
