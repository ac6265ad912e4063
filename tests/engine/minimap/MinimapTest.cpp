/*
 * Puts a rider on a network of two roads that meet at a right angle and checks the minimap's route
 * and marker. The route is empty until it is shown and then starts wherever the rider is.
 */
#include "engine/minimap/Minimap.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/traffic/RoadNetwork.h"

namespace courier {
namespace {

TEST(MinimapTest, FollowsItsCameraAndKeepsAFarDestinationOnTheRim) {
    World world;
    world.Use<RoadNetwork>() = {{{0, 0}, {300, 0}, {300, 300}}, {{0, 1}, {1, 2}}};
    Node& rider = world.CreateNode("rider", {10, 0, 0}, Euler(0, 90, 0));
    Minimap& minimap = world.CreateNode("minimap").Add<Minimap>();
    minimap.camera = rider.Add<MinimapCamera>();
    minimap.route = rider.Add<MinimapRoute>();
    minimap.route->startingPoint = rider;
    minimap.route->destination = world.CreateNode("door", {300, 0, 20});
    EXPECT_TRUE(minimap.route->Points().empty());

    minimap.route->Show();
    EXPECT_NEAR(minimap.MarkerPosition().y, 0.87f, 0.02f);

    rider.SetPosition({265, 0, 0});
    EXPECT_EQ(minimap.route->Points().front(), Vec2(265, 0));
    EXPECT_EQ(minimap.route->Points()[2], Vec2(300, 0));
    // The rider faces along x, so the door at (300, 20) is 35 ahead and 20 to the left, near
    // enough to be shown at its true offset.
    EXPECT_LT(glm::distance(minimap.MarkerPosition(), Vec2(-20, 35) / minimap.camera->range), 1e-3f);
}

}  // namespace
}  // namespace courier
