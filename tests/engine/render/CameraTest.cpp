/*
 * Checks which virtual camera the real one takes its place from, and that its rays and screen
 * points are inverse to each other. The viewpoints differ only in x, so the camera's x after a
 * frame tells which one is shown.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/render/VirtualCamera.h"
#include "support/Stepping.h"

namespace courier {
namespace {

TEST(Camera, FollowsTheHighestPriorityAndAmongEqualsTheNewest) {
    World world;
    Camera& camera = world.CreateNode("Camera").Add<Camera>();
    const auto viewpoint = [&](float x, int priority) -> Node& {
        Node& node = world.CreateNode("Viewpoint", {x, 0, 0});
        node.Add<VirtualCamera>().priority = priority;
        return node;
    };
    const auto shown = [&] {
        Advance(world);
        return camera.GetNode().Position().x;
    };
    Node& first = viewpoint(1, 10);
    Node& second = viewpoint(2, 10);
    viewpoint(3, 5);
    EXPECT_EQ(shown(), 2);
    first.SetActive(false);
    // Being switched on again makes the first viewpoint the newest, so it wins over the second at
    // equal priority.
    first.SetActive(true);
    EXPECT_EQ(shown(), 1);
    first.Destroy();
    second.SetActive(false);
    EXPECT_EQ(shown(), 3);
}

TEST(Camera, RaysAndScreenPointsAgree) {
    World world;
    const Camera& camera = world.CreateNode("Camera", {1, 2, 3}, Euler(20, 130, 0)).Add<Camera>();
    const Ray ray = camera.ViewportRay({0.75f, 0.25f});
    const Vec3 onScreen = camera.WorldToScreen(ray.origin + ray.direction * 9.0f);
    // The expected pixels are those of a 1280 by 720 view: 0.75 × 1280 = 960 and 0.25 × 720 = 180.
    EXPECT_NEAR(onScreen.x, 960, 0.1f);
    EXPECT_NEAR(onScreen.y, 180, 0.1f);
    EXPECT_GT(glm::dot(ray.direction, camera.GetNode().Right()), 0);
    // A point behind the camera is told by its negative z.
    EXPECT_LT(camera.WorldToScreen(ray.origin - ray.direction).z, 0);
}

}  // namespace
}  // namespace courier
