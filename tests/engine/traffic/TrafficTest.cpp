/*
 * Checks routes on a small grid of roads, then lets cars drive on the same grid and watches their
 * gaps, standstills and turns. The fixture sets up the road network before it brings in the
 * traffic that drives on it.
 */
#include "engine/traffic/Traffic.h"

#include <gmock/gmock.h>

#include "support/Stepping.h"
#include "support/TrafficWatch.h"

namespace courier {
namespace {

/// A grid of `side` × `side` junctions, 45 m apart.
RoadNetwork Grid(int side) {
    RoadNetwork network;
    for (int i = 0; i < side * side; ++i) {
        network.junctions.push_back(Vec2(i % side, i / side) * 45.0f);
        // Each junction is joined to the one before it in its row and in its column, so no road is
        // listed twice.
        if (i % side > 0) network.roads.emplace_back(i - 1, i);
        if (i >= side) network.roads.emplace_back(i - side, i);
    }
    return network;
}

TEST(RoadNetworkTest, RoutesFollowTheRoadsAndAvoidNeedlessTurningRound) {
    using testing::ElementsAre;
    const RoadNetwork network = Grid(3);
    EXPECT_THAT(network.Route({9, 2}, {36, -3}), ElementsAre(Vec2(9, 0), Vec2(36, 0)));
    // Round by the left corner it is 18 + 45 + 22.5 = 85.5, and by the right one 27 + 45 + 22.5 =
    // 94.5.
    EXPECT_THAT(network.Route({18, 2}, {22.5f, 44}),
                ElementsAre(Vec2(18, 0), Vec2(0, 0), Vec2(0, 45), Vec2(22.5f, 45)));
    // Heading right, the way by the left corner costs 25 more for turning round, 110.5 in all, so
    // the right corner wins.
    EXPECT_EQ(network.Route({18, 2}, {22.5f, 44}, {1, 0}, 25)[1], Vec2(45, 0));
}

class TrafficTest : public testing::Test {
protected:
    TrafficTest() {
        world.Use<RoadNetwork>() = Grid(3);
        world.Use<Traffic>();
    }

    TrafficCar& AddCar() { return world.CreateNode("car").Add<TrafficCar>(); }

    World world;
};

TEST_F(TrafficTest, ACrowdedTownNeverCollidesOrLocksUp) {
    // Speeds from 6 to 9 make the faster cars catch up with the slower ones.
    for (int i = 0; i < 14; ++i) AddCar().cruiseSpeed = 6 + float(i % 4);
    const TrafficWatch watch(world, 600);
    EXPECT_GT(watch.narrowestGap, 0.2f);
    EXPECT_LT(watch.longestStandstill, 60);
    EXPECT_LT(watch.farthestFromCenterLine, 3.4f);
    EXPECT_LT(watch.fastestTurn, 90);
}

TEST_F(TrafficTest, ACarWaitsForWhatIsInItsLaneAndWhileItIsToldTo) {
    TrafficCar& car = AddCar();
    // Placed relative to the car, so the person is 10 ahead in its lane wherever the car was put.
    Node& person = world.CreateNode("person", car.GetNode().TransformPoint({0.6f, 0, 10}));
    world.Use<Traffic>().AddObstacle(person, Vec2(0.7f));
    Advance(world, 10);
    EXPECT_EQ(car.Speed(), 0);
    EXPECT_NEAR(car.GetFootprint().DistanceTo(Flat(person.Position())), 2.2f, 0.8f);

    // An obstacle whose node is inactive no longer holds the car up, though it was not taken off
    // the list.
    person.SetActive(false);
    Advance(world, 1);
    EXPECT_GT(car.Speed(), 1);

    car.StopDriving();
    Advance(world, 1);
    EXPECT_EQ(car.Speed(), 0);
    car.StartDriving();
    EXPECT_TRUE(AdvanceUntil(
        world, [&] { return car.Speed() > 3; }, 5));
}

}  // namespace
}  // namespace courier
