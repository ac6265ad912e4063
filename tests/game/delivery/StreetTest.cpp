/*
 * Checks street-side behaviour by running it in small simulated worlds: a pacing walker, a zone
 * that wakes it, cars held up by a collision, a wave of arrows and a line drawn along a path. The
 * tests set up nodes and components, then step the clock with Advance, since the effects show up
 * as frames run. Input comes in as moved nodes, changed tags or a directly called hit handler.
 * Results are read from positions, scales, active flags and line points.
 */
#include <gmock/gmock.h>

#include "engine/navigation/Navigation.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/WorldLine.h"
#include "engine/traffic/TrafficCar.h"
#include "game/delivery/NPCWalker.h"
#include "game/delivery/NPCZoneActivator.h"
#include "game/delivery/NavmeshPathDraw.h"
#include "game/delivery/RoadArrowWaveEfficient.h"
#include "game/delivery/StopTrafficCarsOnCharacterHit.h"
#include "support/LogCapture.h"
#include "support/Stepping.h"

namespace courier {
namespace {

/// Waypoints lie 3 m apart along X, above its head.
NPCWalker& AddWalker(World& world, int waypoints) {
    auto& walker = world.CreateNode("Walker").Add<NPCWalker>();
    // Three waypoints give x = 0, 3 and 6, all at height 2 while the walker stands at 0. The first
    // one lies directly over its start.
    for (int i = 0; i < waypoints; ++i) walker.points.emplace_back(world.CreateNode("Waypoint", {3 * i, 2, 0}));
    return walker;
}

TEST(Walker, PacesUpAndDownAtItsOwnHeightWithoutOvershooting) {
    World world;
    NPCWalker *walker = nullptr, *lost = nullptr;
    world.Build([&] {
        walker = &AddWalker(world, 3);
        // A frame's travel at this speed is far longer than the 3 m gap, so the exact positions
        // below hold only if a step is cut off at its goal.
        walker->moveSpeed = 1000;
        // With a single waypoint there is nowhere to pace to, and the component is expected to
        // switch itself off.
        lost = &AddWalker(world, 1);
    });
    // The list turns at both ends. A walker that jumped from the last waypoint to the first would
    // give 0 instead of 3 as the third value.
    for (float x : {3, 6, 3, 0, 3}) {
        Advance(world, 2 * kFrame);  // One frame to get there, one to choose the next.
        EXPECT_EQ(walker->GetNode().Position(), Vec3(x, 0, 0));
    }
    EXPECT_FALSE(lost->IsEnabled());
}

TEST(Walker, IsAboutOnlyWhileABikeIsInItsZone) {
    LogCapture log;
    World world;
    NPCWalker* walker = nullptr;
    Node& visitor = world.CreateNode("Visitor");
    world.Build([&] {
        walker = &AddWalker(world, 2);
        Node& zone = world.CreateNode("Zone");
        zone.Add<Collider>().AsSphere(Vec3(0), 10).isTrigger = true;
        // The empty entry comes first, so the walker is reached only if the activator carries on
        // past it.
        zone.Add<NPCZoneActivator>().npcs = {nullptr, walker};
        visitor.Add<CharacterBody>().AsCapsule(kUp, 0.3f, 2);
    });
    // The visitor gets its tag before it moves, and it is 50 m out, beyond the 10 m sphere,
    // between the two visits. The bike's visit is therefore a fresh entry, not a tag changed
    // inside the zone. The 0.1 s lets the physics notice the move.
    const auto walksWith = [&](const char* tag, float x) {
        visitor.tag = tag;
        visitor.SetPosition({x, 0, 0});
        Advance(world, 0.1f);
        return walker->IsActiveAndEnabled();
    };
    EXPECT_FALSE(walksWith("Player", 0));
    EXPECT_FALSE(walksWith("Player", 50));
    EXPECT_TRUE(walksWith("Bike", 0));
    EXPECT_FALSE(walksWith("Bike", 50));
}

/// Two cars, a metre wide, at x = 0 and x = 10.
class BumpedCars : public testing::Test {
protected:
    void SetUp() override {
        world.Build([&] {
            for (int i : {0, 1}) {
                Node& car = world.CreateNode("Car", {10 * i, 0, 0});
                car.Add<Collider>();
                cars[i] = &car.Add<TrafficCar>();
            }
            courier.Add<StopTrafficCarsOnCharacterHit>();
        });
    }

    void Bump(int car) {
        // The car reaches 0.5 m from its centre, so 0.8 m leaves the courier 0.3 m clear of it.
        // The hit is then reported by a direct call, with no real collision needed.
        courier.SetPosition(cars[car]->GetNode().Position() + kForward * 0.8f);
        courier.Get<StopTrafficCarsOnCharacterHit>()->OnCharacterHit(
            {*cars[car]->GetNode().Get<Collider>(), -kForward});
    }

    void KeepFromFirstCar(float metres, float seconds) {
        // Half the car's width is added, so the argument is the gap to its side: 0.8 puts the
        // courier 1.3 m from its centre.
        courier.SetPosition(kForward * (0.5f + metres));
        Advance(world, seconds);
    }

    World world;
    // Its initialiser uses world, so it has to stay declared after it.
    Node& courier = world.CreateNode("Courier");
    TrafficCar* cars[2] = {};
};

TEST_F(BumpedCars, DriveOnAfterAWholeSecondOfRoom) {
    // The gap that counts as room lies between 0.8 m and 1.2 m. Half a second of room is cancelled
    // by the short return to 0.8 m, so the next 0.9 s is not enough although the two add up to 1.4
    // s. The last 0.2 s makes 1.1 s without a break, and the car drives on.
    Bump(0);
    KeepFromFirstCar(0.8f, 3);
    KeepFromFirstCar(1.2f, 0.5f);
    KeepFromFirstCar(0.8f, 0.1f);
    KeepFromFirstCar(1.2f, 0.9f);
    EXPECT_FALSE(cars[0]->IsDriving());
    Advance(world, 0.2f);
    EXPECT_TRUE(cars[0]->IsDriving());
}

TEST_F(BumpedCars, AreNotForgottenForASecondCarOrAHiddenCourier) {
    Bump(0);
    // This takes the courier 10 m along to the second car, which gives the first one its room
    // while the second stays blocked.
    Bump(1);
    Advance(world, 1.1f);
    EXPECT_TRUE(cars[0]->IsDriving());

    courier.SetActive(false);  // A change of view: the other rig stands in the same place.
    Node& otherRig = world.CreateNode("Other rig", courier.Position());
    otherRig.Add<StopTrafficCarsOnCharacterHit>();
    // Two seconds is twice the wait a car needs, so it is the other rig's nearness that holds this
    // one.
    Advance(world, 2);
    EXPECT_FALSE(cars[1]->IsDriving());

    otherRig.SetActive(false);
    Advance(world, 1.1f);
    EXPECT_TRUE(cars[1]->IsDriving());
}

TEST(ArrowWave, StretchesOneArrowAtATimeAndStartsOverWhenShownAgain) {
    World world;
    Node& row = world.CreateNode("Row");
    Node &first = row.CreateChild("First"), &second = row.CreateChild("Second");
    // A resting size other than 1 shows whether the wave works from each arrow's own scale.
    second.SetLocalScale(Vec3(2));
    row.Add<RoadArrowWaveEfficient>();

    // Short steps sample the wave finely. By 0.45 s the first arrow is back at rest and the second
    // is near 3, one and a half times its resting length of 2.
    Advance(world, 0.45f, 0.005f);
    EXPECT_EQ(first.LocalScale(), Vec3(1));
    EXPECT_NEAR(second.LocalScale().z, 3, 0.15f);

    // The row is hidden while the second arrow is stretched. Afterwards that arrow must be back at
    // exactly 2, and the wave must begin with the first arrow again.
    row.SetActive(false);
    row.SetActive(true);
    Advance(world, 0.125f, 0.005f);
    EXPECT_NEAR(first.LocalScale().z, 1.5f, 0.01f);
    EXPECT_EQ(second.LocalScale(), Vec3(2));
}

TEST(PathLine, FollowsItsNodeAlongTheGroundUntilStopped) {
    World world;
    const Rect ground{{-20, -20}, {20, 20}};
    world.Use<Navigation>().Build({&ground, 1}, {}, 0);
    Node& guide = world.CreateNode("Guide", {0, 1, 0});
    WorldLine& line = guide.Add<WorldLine>();
    NavmeshPathDraw& path = guide.Add<NavmeshPathDraw>();
    path.offsetHeight = 0.5f;
    Advance(world);
    EXPECT_TRUE(line.points.empty());

    path.destination = {10, 0, 0};
    guide.SetPosition({0, 0, 5});
    Advance(world);
    // A straight run over flat ground needs no corners, so the line has just its two ends. It
    // starts from where the node is now, raised by offsetHeight.
    ASSERT_EQ(line.points.size(), 2u);
    EXPECT_LT(glm::distance(line.points.front(), Vec3(0, 0.5f, 5)), 0.25f);

    path.Stop();
    Advance(world);
    EXPECT_TRUE(line.points.empty());
}

}  // namespace
}  // namespace courier
