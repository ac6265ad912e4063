/*
 * Builds a car as one body mesh with four wheel nodes of their own, so that the wheels can turn,
 * and adds a simpler mesh for the distance.
 */
#include "scenes/models/Car.h"

#include "engine/render/MeshRenderer.h"
#include "scenes/models/CarMeshes.h"
#include "scenes/models/LevelOfDetail.h"
#include "scenes/models/Sculpt.h"

namespace courier {

Car BuildCar(Node& parent, CarShape shape, Color paint) {
    static const std::array wheelMeshes{CarMeshes::Wheel(-1), CarMeshes::Wheel(1)};
    const CarDesign& design = DesignOf(shape);
    if (shape == CarShape::Taxi) paint = Palette::kAmber;

    Node& body = parent.CreateChild("CarBody");
    body.Add<MeshRenderer>(CarMeshes::Body(design, paint));
    Car car{.size = {design.width, design.roof, design.length}, .wheelRadius = CarDesign::kWheelRadius};
    for (size_t i = 0; i < car.wheels.size(); ++i) {
        // Even wheels are on the first side and odd ones on the second, in step with
        // `wheelMeshes`; the first two are on the front axle.
        const Vec3 hub(Sculpt::kSides[i % 2] * design.width / 2, car.wheelRadius, i < 2 ? design.axle : -design.axle);
        car.wheels[i] = &body.CreateChild("Wheel", hub);
        car.wheels[i]->Add<MeshRenderer>(wheelMeshes[i % 2]);
    }
    AddFarVersion(body, CarMeshes::Silhouette(design, paint), LevelOfDetail::kCar);
    return car;
}

}  // namespace courier
