#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "scenes/models/Car.h"

namespace courier {

/// The measures of one shape of car, in metres from the road under its centre.
struct CarDesign {
    static constexpr float kWheelRadius = 0.35f;

    CarShape shape;
    float width, length;
    float axle;  ///< Ahead of and behind the centre.
    float belt;  ///< The height of the window sills.
    float roof;
    Vec2 cabinFoot, cabinTop;   ///< Where the cabin begins and ends along Z, at the sills and under the roof.
    std::vector<Vec2> windows;  ///< Along each side, as shares of the cabin's length from the back.
    bool creamRoof = false;
};

const CarDesign& DesignOf(CarShape shape);

namespace CarMeshes {

MeshPtr Body(const CarDesign& design, Color paint);
/// The whole car in a few faces, for the distance.
MeshPtr Silhouette(const CarDesign& design, Color paint);
/// About the middle of its outer face. `side` is −1 on the left and 1 on the right.
MeshPtr Wheel(float side);

}  // namespace CarMeshes

}  // namespace courier
