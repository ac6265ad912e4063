/*
 * Checks where several follow cameras end up relative to a target at (10, 3, 10). Follower puts
 * the component under test on the rig and gives it the target before the first frame runs. The
 * test then moves time on and compares the rig, or a camera below it, with a position or angle
 * worked out from the target.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/bike/CameraController.h"
#include "game/bike/FollowTargetLockZ.h"
#include "game/bike/LenswrightYLockedFollow.h"
#include "game/bike/SmoothFollowTarget.h"
#include "support/Stepping.h"

namespace courier {
namespace {

struct Following : testing::Test {
    World world;
    Node& target = world.CreateNode("Target", {10, 3, 10});
    Node& rig = world.CreateNode("Rig");

    template <class T>
    T& Follower() {
        T& follower = rig.Add<T>();
        follower.target = target;
        return follower;
    }

    static void ExpectAt(const Node& node, const Vec3& place) {
        EXPECT_LT(glm::distance(node.Position(), place), 0.01f);
    }
};

TEST_F(Following, TheTrailingCameraTurnsTheShortWayAndSettlesBehind) {
    auto& camera = Follower<Sendrapole::CameraController>();
    camera.bikeTPSTarget = target;
    camera.SetBikeView(false);
    // 350 degrees is the same heading as -10.
    target.SetRotation(Euler(0, 350, 0));
    for (int frame = 0; frame < 120; ++frame) {
        Advance(world);
        // Allows headings from 0 to -10 with 0.1 to spare on either side. Turning the long way
        // round would leave that range.
        ASSERT_NEAR(DeltaAngle(-5, rig.Yaw()), 0, 5.1f);
    }
    ExpectAt(rig, target.Position() + Euler(20, -10, 0) * Vec3(0, 2, -5));
}

TEST_F(Following, TheOrbitKeepsOffWallsZoomsAndStopsShortOfThePoles) {
    Node& eye = rig.CreateChild("Camera", {0, 0, -4});
    auto& camera = Follower<Sendrapole::CameraController>();
    camera.simpleFollowMode = false;
    camera.sensitivity = 10;
    camera.collidesWith = kAllLayers;
    Node& wall = world.CreateNode("Wall", {10, 3, 8.5f});
    wall.Add<Collider>();
    Advance(world);
    // The wall stands behind the target, so the eye is pulled in from 4 units away to 0.25.
    ExpectAt(eye, {10, 3, 9.75f});

    wall.Destroy();
    world.Use<Input>().FeedScroll(5);
    Advance(world, 0.1f);
    // With the wall gone, scrolling by 5 has brought the distance from 4 down to 3.
    ExpectAt(eye, {10, 3, 7});
    world.Use<Input>().FeedMouseMotion({0, 5000});
    Advance(world);
    // The angle may be read as 70 or 290. DeltaAngle makes the latter -70, and the sign is
    // dropped.
    EXPECT_NEAR(std::abs(DeltaAngle(0, EulerAngles(rig.Rotation()).x)), 70, 0.01f);
}

TEST_F(Following, TheHeightIsLockedOrTrails) {
    auto& follower = Follower<LenswrightYLockedFollow>();
    Advance(world, 1);
    // Locked, the rig stays at 1.6 while the target is at 3. Unlocked, it needs time to climb,
    // hence the longer wait.
    ExpectAt(rig, {10, 1.6f, 10});
    follower.lockY = false;
    Advance(world, 6);
    ExpectAt(rig, {10, 3, 10});
}

TEST_F(Following, TheRollIsReplaced) {
    Follower<FollowTargetLockZ>().lockedZRotation = 5;
    target.SetRotation(Euler(20, 200, 40));
    Advance(world);
    // Pitch and yaw are taken over, and the target's roll of 40 gives way to 5.
    EXPECT_LT(glm::distance(EulerAngles(rig.Rotation()), Vec3(20, 200, 5)), 0.01f);
}

TEST_F(Following, TheChaserKeepsItsHeadingWhileTheTargetPointsUp) {
    Follower<SmoothFollowTarget>();
    target.SetRotation(Euler(30, 90, 0));
    Advance(world, 1);
    // Pointing straight up leaves no horizontal direction to follow, so the heading from the
    // earlier yaw of 90, which is kRight, has to stay.
    target.SetRotation(Euler(-90, 0, 0));
    Advance(world, 1);
    EXPECT_LT(glm::distance(rig.Forward(), kRight), 0.01f);
    // The position still uses the target's full rotation: 1.6 along its own up axis and 3.5 behind
    // it.
    ExpectAt(rig, target.TransformPoint({0, 1.6f, -3.5f}));
}

}  // namespace
}  // namespace courier
