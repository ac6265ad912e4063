/*
 * Moves a character body against blocks on level ground and checks where its feet end up and what
 * velocity it reports. Walk steps the world before each move and adds a steady downward speed,
 * while some tests call Move directly to try a single long move.
 */
#include "engine/physics/PhysicsFixture.h"

namespace courier {
namespace {

struct Walking : PhysicsFixture {
    CharacterBody& body = Character(Vec3(0));

    Vec3 Feet() const { return body.GetNode().Position(); }
    /// Pressed to the ground, as a player is.
    void Walk(const Vec3& velocity, float seconds) {
        // Rounded to whole frames, and at least one, so that float error in the division cannot
        // lose a frame.
        for (long left = std::max(1L, std::lround(seconds / kFrame)); left > 0; --left) {
            world.Step(kFrame);
            body.Move((velocity - kUp * 2.0f) * kFrame);
        }
    }
};

TEST_F(Walking, ClimbsAKerbAtAnyAngleWithoutLosingPace) {
    Block({0, 0.06f, 51}, {400, 0.12f, 100});
    for (float yaw : {0.0f, 45.0f, 80.0f}) {
        body.GetNode().SetPosition(Vec3(0));
        for (int frame = 0; frame < 120; ++frame) {
            Walk(DirectionOfYaw(yaw) * 5.0f, kFrame);
            ASSERT_NEAR(glm::length(Flat(body.Velocity())), 5, 0.01f);
        }
        EXPECT_NEAR(Feet().y, 0.12f, 1e-3) << yaw;
    }
    // A frame of zero length gives no time to divide a move by, so the velocity of the last real
    // move has to stand.
    world.Step(0);
    body.Move(Vec3(0));
    EXPECT_NEAR(glm::length(body.Velocity()), 5, 0.01f);
}

TEST_F(Walking, IsStoppedByWhatIsHigherThanAStep) {
    Block({0, 0.2f, 2}, {10, 0.4f, 1});
    Walk(kForward * 5.0f, 2);
    // The block's face is at 2 - 0.5 = 1.5, less the capsule's radius of 0.3.
    EXPECT_NEAR(Feet().z, 1.2f, 0.01f);
    EXPECT_NEAR(Feet().y, 0, 1e-3);
    EXPECT_NEAR(glm::length(body.Velocity()), 0, 0.02f);
}

TEST_F(Walking, SlidesAlongJoinedWallsIntoASharpCornerAndWalksOutAgain) {
    // The blocks meet edge to edge in one face at z = 1, whose joints must not catch the body.
    // Sliding along it for 2 s at 3 gives x = 6.
    for (float x : {0.0f, 4.0f, 8.0f, 12.0f}) Block({x, 2, 1.5f}, {4, 4, 1});
    Block({10, 2, 0}, {12, 4, 0.1f}, true, -25);
    Walk({3, 0, 3}, 2);
    EXPECT_NEAR(Feet().x, 6, 0.02f);
    EXPECT_NEAR(Feet().z, 0.7f, 0.01f);
    Walk({6, 0, 0}, 3);
    EXPECT_LT(Feet().x, 11.5f);
    EXPECT_LT(Feet().z, 0.8f);
    Walk({-5, 0, 0}, 2);
    EXPECT_LT(Feet().x, 1.6f);
}

TEST_F(Walking, PassesThroughNeitherFloorWallNorCeilingInOneLongMove) {
    Block({0, 2, 3}, {10, 4, 0.05f});
    Block({0, 2.55f, 0}, {10, 0.1f, 10});
    body.Move({0, -5.3f, 8});
    EXPECT_NEAR(Feet().y, 0, 1e-3);
    // The wall's face is at 2.975, less the radius of 0.3 makes 2.675.
    EXPECT_LT(Feet().z, 2.7f);
    body.Move({0, 3, 0});
    // The ceiling's underside is at 2.5, and the capsule is 1.8 high.
    EXPECT_NEAR(Feet().y, 0.7f, 0.01f);
}

TEST_F(Walking, GetsOutOfWhateverItStartsIn) {
    for (float x : {-10.0f, 0.0f, 10.0f}) Block({x, 4, 20}, {10, 8, 10});
    Block({50, 0.75f, 0}, {1.8f, 1.5f, 4}, false);
    // The first start is 0.2 from the joint at x = 5, where the nearest face only leads into the
    // next block.
    for (const Vec3& start : {Vec3(4.8f, 0, 19), Vec3(50, 0, 0), Vec3(0, -0.8f, 0)}) {
        body.GetNode().SetPosition(start);
        Walk(Vec3(0), 0.3f);
        EXPECT_NEAR(Feet().y, 0, 1e-3);
        EXPECT_LT(glm::distance(Feet(), start), 5);
        // Switched off so that the sphere cannot find the body itself.
        body.SetEnabled(false);
        EXPECT_FALSE(physics.CheckSphere(Feet() + kUp, 0.29f, kAllLayers));
        body.SetEnabled(true);
    }
}

TEST_F(Walking, IsShovedByACarButNotThroughAWall) {
    Block({0, 2, 2}, {40, 4, 0.1f});
    Node& car = Block({0, 0.75f, -4}, {1.8f, 1.5f, 4}, false).GetNode();
    for (int frame = 0; frame < 60; ++frame) {
        car.SetPosition(car.Position() + kForward * 0.1f);
        Walk(Vec3(0), kFrame);
        ASSERT_LT(Feet().z, 1.7f);
        ASSERT_NEAR(Feet().y, 0, 1e-3);
    }
    // The body has to give way sideways, to about half the car's width and its own radius: 0.9 +
    // 0.3 = 1.2.
    EXPECT_GT(std::abs(Feet().x), 1.1f);
}

}  // namespace
}  // namespace courier
