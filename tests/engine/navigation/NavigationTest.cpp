/*
 * Builds a navigation mesh from two separate pieces of ground and one long wall, and checks the
 * ends and lengths of the paths found on it. Before Build there are no paths.
 */
#include "engine/navigation/Navigation.h"

#include <gtest/gtest.h>

namespace courier {
namespace {

float LengthOf(const std::vector<Vec3>& path) {
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    return length;
}

TEST(NavigationTest, PathsGoRoundObstaclesAndNotAcrossWater) {
    Navigation navigation;
    EXPECT_TRUE(navigation.FindPath({0, 0, 0}, {1, 0, 0}).empty());

    const std::vector<Rect> ground{{{-40, -40}, {40, 40}}, {{60, -10}, {80, 10}}};
    const std::vector<std::vector<Vec2>> obstacles{{{-1, -40}, {1, -40}, {1, 20}, {-1, 20}}};
    navigation.Build(ground, obstacles, 0.12f);

    const auto path = navigation.FindPath({-20, 0, 0}, {20, 1, 0});
    ASSERT_GE(path.size(), 3u);
    EXPECT_LT(glm::distance(path.front(), Vec3(-20, 0.12f, 0)), 0.05f);
    EXPECT_LT(glm::distance(path.back(), Vec3(20, 0.12f, 0)), 0.05f);
    // Two legs of sqrt(19² + 20²) = 27.6 and 2 along the wall's end make 57.2; the rest allows for
    // clearance at the corners.
    EXPECT_NEAR(LengthOf(path), 58.5f, 2);
    EXPECT_NEAR(LengthOf(navigation.FindPath({-30, 0, 30}, {30, 0, 30})), 60, 1);
    // The ground has a gap from x = 40 to x = 60.
    EXPECT_TRUE(navigation.FindPath({20, 0, 0}, {70, 0, 0}).empty());
}

}  // namespace
}  // namespace courier
