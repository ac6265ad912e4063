/*
 * Keeps the triangle counts of people, cars and bikes within fixed limits, seen from close by and
 * from afar. A count adds up the mesh pieces that would be drawn at a given distance, so it
 * depends on the range each piece is shown in.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/models/BikeModel.h"
#include "scenes/models/Car.h"
#include "scenes/models/Figure.h"

// What software GL can afford with a street full of them.
namespace courier {
namespace {

size_t TrianglesAt(const Node& model, float distance) {
    size_t triangles = 0;
    for (const MeshRenderer* piece : model.GetAllInChildren<MeshRenderer>(Inactive::Skip)) {
        // The range includes its near end but not its far end, so where one piece takes over from
        // another at the same distance, just one of them is counted. Three indices make a
        // triangle.
        if (distance >= piece->nearestDistance && distance < piece->farthestDistance) {
            triangles += piece->mesh->indices.size() / 3;
        }
    }
    return triangles;
}

void ExpectBudget(const Node& model, size_t near, size_t far) {
    EXPECT_LE(TrianglesAt(model, 5), near) << model.name;
    EXPECT_LE(TrianglesAt(model, 100), far) << model.name;
    // Without this a model that vanishes in the distance would pass its far limit with 0
    // triangles.
    EXPECT_GT(TrianglesAt(model, 100), 0u) << model.name;
}

TEST(ModelBudget, Pedestrians) {
    World world;
    // Looks are drawn at random, so many people are built to meet the costlier ones as well.
    for (int i = 0; i < 200; ++i) {
        Node& person = world.CreateNode("Person " + std::to_string(i));
        BuildFigure(person, TownspersonLook(world.GetRandom()));
        ExpectBudget(person, 700, 70);
    }
}

TEST(ModelBudget, Cars) {
    World world;
    for (CarShape shape : kCarShapes) {
        Node& car = world.CreateNode("Car " + std::to_string(int(shape)));
        BuildCar(car, shape, kWhite);
        ExpectBudget(car, 900, 100);
    }
}

TEST(ModelBudget, BikesWithTheirRiders) {
    World world;
    for (BikeStyle style : {BikeStyle::Scooter, BikeStyle::Commuter, BikeStyle::Sports, BikeStyle::Cruiser}) {
        Node& bike = world.CreateNode("Bike");
        // Pieces that are switched off are not counted, so the rider has to be shown to be part of
        // the limit.
        BuildBikeModel(bike, style).riderTps->SetActive(true);
        EXPECT_LE(TrianglesAt(bike, 5), 7000u) << int(style);
    }
}

}  // namespace
}  // namespace courier
