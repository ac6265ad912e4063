/*
 * Checks casts, trigger zones, rigid bodies and the camera boom against shapes whose distances can
 * be worked out by hand. Recorder turns trigger and contact callbacks into lines of text, and the
 * zone tests read them one physics step at a time. The aliases of the fixture only give each group
 * of tests a name of its own.
 */
#include <gmock/gmock.h>

#include "engine/physics/CameraBoom.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/render/MeshRenderer.h"

namespace courier {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Casts = PhysicsFixture;
using Bodies = PhysicsFixture;
using Boom = PhysicsFixture;

// Each line ends with the name of the node that the recorder sits on, not of the collider that was
// met.
struct Recorder : Component, TriggerListener, ContactListener {
    explicit Recorder(std::vector<std::string>& into) : lines(into) {}

    void OnTriggerEnter(Collider&) override { Note("enter"); }
    void OnTriggerStay(Collider&) override { Note("stay"); }
    void OnTriggerExit(Collider&) override { Note("exit"); }
    void OnContactBegin(Collider&) override { Note("begin"); }
    void OnContactEnd(Collider&) override { Note("end"); }
    void Note(const std::string& what) { lines.push_back(what + " " + GetNode().name); }

    // Belongs to the test or fixture, which reads it between steps.
    std::vector<std::string>& lines;
};

struct Zones : PhysicsFixture {
    std::vector<std::string> lines;

    Node& Zone(const char* name, const Vec3& center, float size) {
        Node& node = Block(center, Vec3(size), false).GetNode();
        node.name = name;
        node.Get<Collider>()->isTrigger = true;
        node.Add<Recorder>(lines);
        return node;
    }

    std::vector<std::string> Step() {
        // A little more than one physics step, so that rounding cannot leave it just short. The
        // surplus of 1e-5 is too small to add up to another step over a few calls.
        world.Step(Clock::kPhysicsStep + 1e-5f);
        return std::exchange(lines, {});
    }
};

TEST_F(Casts, FindTheNearestSurfaceOfEveryShape) {
    // Turned by 45 degrees, the box points an edge at the ray, half a diagonal of sqrt(2) in front
    // of its centre.
    Block({0, 1, 10}, Vec3(2), true, 45);
    world.CreateNode("Ball", {10, 1, 0}).Add<Collider>().AsSphere(Vec3(0), 1);
    world.CreateNode("Post", {-10, 0, 0}).Add<Collider>().AsCapsule({0, 2, 0}, 0.25f, 4);
    const std::pair<Vec3, float> cases[] = {{kForward, 10 - std::sqrt(2.0f)}, {kRight, 9}, {-kRight, 9.75f}, {-kUp, 1}};
    for (const auto& [direction, distance] : cases) {
        const Ray ray{kUp, direction};
        EXPECT_NEAR(physics.Raycast(ray, Physics::kNoLimit, kAllLayers).value().distance, distance, 1e-3);
        // A sphere of radius 0.5 touches each surface that much earlier than the ray does.
        EXPECT_NEAR(physics.SphereCast(ray, 0.5f, 20, kAllLayers).value().distance, distance - 0.5f, 1e-3);
        EXPECT_FALSE(physics.Raycast(ray, distance - 0.01f, kAllLayers));
    }
    const CastHit far = physics.Raycast({{280, 50, -280}, -kUp}, 100, kAllLayers).value();
    EXPECT_NEAR(far.point.y, 0, 1e-4);
    EXPECT_EQ(far.normal, kUp);
    // At x = 9 this ray is at z = 0.99, still inside the ball's bounding box, but it passes the
    // centre at a distance of 1.09 and so misses the radius of 1.
    EXPECT_FALSE(physics.Raycast({{0, 1, 0.0f}, Normalized(Vec3(1, 0, 0.11f))}, 20, kAllLayers));
}

TEST_F(Casts, HeedLayersTriggersAndWhereNodesStandNow) {
    Collider& car = Block({0, 1, 5}, Vec3(2), false);
    car.GetNode().layer = 4;
    Block({0, 1, 0}, Vec3(1)).isTrigger = true;
    const Ray ray{{0, 1, -3}, kForward};
    EXPECT_EQ(physics.Raycast(ray, 20, kAllLayers)->collider, &car);
    EXPECT_NEAR(physics.Raycast(ray, 20, kAllLayers, Triggers::Include)->distance, 2.5f, 1e-3);
    EXPECT_FALSE(physics.Raycast(ray, 20, MaskOf(0)));
    // The ray starts inside the trigger, whose near face is at z = -0.5, and so reports only the
    // car beyond it.
    EXPECT_EQ(physics.Raycast({{0, 1, -0.4f}, kForward}, 20, kAllLayers, Triggers::Include)->collider, &car);
    // The sphere also starts inside the trigger, but here the trigger counts, which makes two with
    // the car.
    EXPECT_EQ(physics.SphereCastAll({kUp, kForward}, 0.2f, 20, kAllLayers, Triggers::Include).size(), 2u);

    // No step runs after the move, so queries must read the node's present pose and not one kept
    // from the last step.
    car.GetNode().SetPosition({20, 1, 5});
    EXPECT_FALSE(physics.Raycast(ray, 20, kAllLayers));
    EXPECT_TRUE(physics.CheckSphere({20, 1, 3.6f}, 0.5f, MaskOf(4)));
    // The car's corner at (21, 4) is 0.4 away on both axes, which is 0.57 in all and just beyond
    // the radius of 0.5.
    EXPECT_FALSE(physics.CheckSphere({21.4f, 1, 3.6f}, 0.5f, MaskOf(4)));
    ground.GetNode().Destroy();
    EXPECT_FALSE(physics.CheckSphere(Vec3(0), 0.2f, kAllLayers));
}

TEST_F(Zones, ReportExitsBeforeEntersAndAStayAtEveryStep) {
    Zone("far", {150, 0, 0}, 200);
    Zone("near", Vec3(0), 4);
    Block(Vec3(0), Vec3(1), false);  // An obstacle is no visitor.
    Node& walker = Character(Vec3(0)).GetNode();
    EXPECT_THAT(Step(), ElementsAre("enter near", "stay near"));
    EXPECT_THAT(Step(), ElementsAre("stay near"));
    // The far zone begins at x = 50, and the capsule reaches 49.8 + 0.3 = 50.1.
    walker.SetPosition({49.8f, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("exit near", "enter far", "stay far"));

    // Switching the walker off brings no exit line, but its return is reported as a new enter.
    walker.SetActive(false);
    EXPECT_THAT(Step(), IsEmpty());
    walker.SetActive(true);
    EXPECT_THAT(Step(), ElementsAre("enter far", "stay far"));
    walker.Destroy();
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(Zones, SeeBodiesButNotTheOneTheyRideOn) {
    // The zone hangs on the crate and moves with it, so the crate must not count as its visitor.
    Zone("own", Vec3(0), 3).SetParent(Crate({0, 0.25f, 0}).GetNode());
    Zone("street", Vec3(0), 4);
    EXPECT_THAT(Step(), ElementsAre("enter street", "stay street"));
}

TEST_F(Bodies, FallComeToRestAndReportEachContactOnce) {
    std::vector<std::string> lines;
    RigidBody& crate = Crate({0, 2, 0});
    crate.GetNode().Add<Recorder>(lines);
    Advance(world, 3);
    EXPECT_NEAR(crate.GetNode().Position().y, 0.25f, 0.02f);
    EXPECT_THAT(lines, ElementsAre("begin Crate"));

    // Lifting the crate away by its node ends the contact. It then falls for one second from rest,
    // so its speed equals the gravity, and from 30 up it is still in the air.
    crate.GetNode().SetPosition({5, 30, 0});
    Advance(world, 1);
    EXPECT_NEAR(crate.Velocity().y, -RigidBody::kGravity, 0.3f);
    EXPECT_NEAR(crate.GetNode().Position().x, 5, 0.01f);
    EXPECT_THAT(lines, ElementsAre("begin Crate", "end Crate"));
}

TEST_F(Bodies, PassThroughWhatOnlyStopsCasts) {
    constexpr int kCanopy = 9;
    physics.castOnlyLayers = MaskOf(kCanopy);
    Block({0, 1, 0}, {4, 0.2f, 4}).GetNode().layer = kCanopy;
    RigidBody& crate = Crate({0, 2, 0});
    Advance(world, 2);
    EXPECT_NEAR(crate.GetNode().Position().y, 0.25f, 0.02f);
    // The canopy's top is at 1 + 0.1 = 1.1, which is 1.9 below the ray's start. The cast still
    // finds what the crate fell through.
    EXPECT_NEAR(physics.Raycast({{0, 3, 0}, -kUp}, 5, MaskOf(kCanopy)).value().distance, 1.9f, 1e-3);
}

TEST_F(Bodies, NeverPassThroughAThinWall) {
    Block({0, 5, 10}, {50, 10, 0.05f});
    for (float speed : {10.0f, 37.0f, 120.0f}) {
        RigidBody& crate = Crate({speed / 10, 3, 7});
        // The x depends on the speed, which keeps the crates of the three rounds apart. At 120 a
        // crate covers 0.12 in a thousandth of a second, more than twice the wall's thickness, so
        // checking only where it ends up would miss the wall.
        crate.SetVelocity(kForward * speed);
        Advance(world, 1);
        EXPECT_LT(crate.GetNode().Position().z, 10) << speed;
    }
}

TEST_F(Bodies, GlideEvenlyBetweenSteps) {
    RigidBody& crate = Crate({0, 100, 0});
    crate.interpolate = true;
    crate.SetVelocity(kRight * 10.0f);
    Advance(world, 0.1f);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = crate.GetNode().Position().x;
        // Frames of 1/144 s do not line up with the physics steps. Without interpolation the crate
        // would stand still in some frames and jump in others.
        world.Step(1.0f / 144);
        EXPECT_NEAR(crate.GetNode().Position().x - before, 10.0f / 144, 1e-3);
    }
}

TEST_F(Boom, ComesInAtOnceEasesOutAndSnapsAfterATeleport) {
    Node& pivot = world.CreateNode("Pivot", {0, 1.5f, 0});
    MeshRenderer& head = pivot.Add<MeshRenderer>();
    CameraBoom& boom = world.CreateNode("Camera").Add<CameraBoom>();
    boom.pivot = boom.subject = pivot;
    boom.blockedBy = kAllLayers;
    const auto reach = [&] { return pivot.Position().z - boom.GetNode().Position().z; };
    Advance(world);
    EXPECT_NEAR(reach(), 4, 1e-3);

    Node& wall = Block({0, 2, -1.3f}, {4, 4, 1}).GetNode();
    Advance(world);
    // The wall's near face is 0.8 behind the pivot and the camera keeps 0.3 clear of it. That
    // close to the subject, its renderer is switched off.
    EXPECT_NEAR(reach(), 0.5f, 1e-3);
    EXPECT_FALSE(head.IsEnabled());

    wall.SetActive(false);
    // Part of the way only: going back out takes time, whereas coming in took a single frame.
    Advance(world, 0.2f);
    EXPECT_THAT(reach(), testing::AllOf(testing::Gt(1), testing::Lt(3.5f)));
    EXPECT_TRUE(head.IsEnabled());
    // After a jump this far the old reach means nothing, so the full 4 is expected in one frame
    // without easing.
    pivot.SetPosition({50, 1.5f, 0});
    Advance(world);
    EXPECT_NEAR(reach(), 4, 1e-3);
}

TEST_F(Boom, TakesAPivotThatHasRisenIntoSomethingBackBelowIt) {
    Node& feet = world.CreateNode("Feet");
    Node& pivot = world.CreateNode("Pivot", {0, 3, 0});
    Block({0, 3, 0}, {20, 1, 20});
    CameraBoom& boom = world.CreateNode("Camera").Add<CameraBoom>();
    boom.pivot = pivot;
    boom.blockedBy = kAllLayers;
    Advance(world);
    // The pivot is in the middle of the slab, which spans 2.5 to 3.5. Without an anchor the camera
    // still ends up touching it.
    EXPECT_TRUE(physics.CheckSphere(boom.GetNode().Position(), boom.radius, kAllLayers));

    boom.anchor = feet;
    Advance(world);
    // The anchor lies below the slab, so the camera comes out on that side, one radius under the
    // face at 2.5.
    EXPECT_NEAR(boom.GetNode().Position().y, 2.5f - boom.radius, 1e-3);
    EXPECT_NEAR(boom.GetNode().Position().z, -4, 1e-3);
}

}  // namespace
}  // namespace courier
