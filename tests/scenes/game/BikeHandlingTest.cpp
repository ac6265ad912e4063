/*
 * Rides each shipped bike through a small physics world and checks its pull, turning, balance,
 * collisions, parking and independence of the frame rate. A Track holds one world with flat ground
 * and one bike; riding it sets the inputs, steps the world and keeps the worst roll, skid and
 * height seen so far. Those records are never reset, so a case that needs fresh ones builds a new
 * Track. The handling tests run once per catalogue index, while the last two tests cover the
 * dismount spot and the faults reported by the catalogue reader.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "game/bike/SimpleBikeController.h"
#include "platform/DataValue.h"
#include "platform/Installation.h"
#include "scenes/Layers.h"
#include "scenes/game/bikes/BikeChassis.h"
#include "scenes/game/bikes/DismountSpot.h"
#include "support/Stepping.h"

namespace courier {
namespace {

std::vector<BikeEntry> ShippedBikes() {
    return ReadBikeCatalogue(DataValue::Load(DataFile("bikes.json")));
}

/// One of the shipped bikes on open ground, with a record of the worst that happened to it.
struct Track {
    World world;
    SimpleBikeController* bike = nullptr;
    Node* root = nullptr;
    float worstRoll = 0, worstSkid = 0, highest = 0;

    explicit Track(const BikeEntry& entry) {
        // One metre thick and centred at -0.5, so its top lies at y = 0 and every height in these
        // tests is measured from there.
        Block({0, -0.5f, 0}, {2000, 1, 2000});
        world.Build([&] {
            root = &world.CreateNode(entry.id);
            bike = &AddBikeChassis(*root, entry, BuildBikeModel(*root, entry.style));
            bike->controlsEnabled = true;
        });
    }

    Node& Block(const Vec3& center, const Vec3& size, float yaw = 0) {
        Node& node = world.CreateNode("Block", center, Euler(0, yaw, 0));
        node.layer = Layers::kWall;
        node.Add<Collider>().AsBox(Vec3(0), size);
        return node;
    }

    // Holds the inputs for the given time, rounded to whole frames but at least one. With 0
    // seconds it rides exactly one frame, which lets a caller's loop decide anew each frame. The
    // inputs stay set on the bike after it returns.
    void Ride(float move, float steer, float seconds, bool brake = false) {
        bike->SetMoveInput(move);
        bike->SetSteerInput(steer);
        bike->SetBrake(brake);
        for (long left = std::max(1L, std::lround(seconds / kFrame)); left > 0; --left) {
            world.Step(kFrame);
            // DeltaAngle folds the Euler angle into a signed one, so a roll of 359° counts as 1°
            // and not as a fall.
            worstRoll = std::max(worstRoll, std::abs(DeltaAngle(0, EulerAngles(root->Rotation()).z)));
            highest = std::max(highest, root->Position().y);
            const Vec3 velocity = root->Get<RigidBody>()->Velocity();
            // Skid is the angle between where the bike points and where it moves. Near standstill
            // that direction means little, and in reverse it would read about 180°, so only
            // forward speeds above 3 count.
            if (Speed() > 3) worstSkid = std::max(worstSkid, std::abs(DeltaAngle(root->Yaw(), YawOf(velocity))));
        }
    }

    float Speed() const { return bike->CurrentSpeed(); }
    // Gives up quietly after 600 frames, so a bike that cannot reach the speed shows up only in
    // the caller's checks. The throttle is left open on return.
    void SpeedUpTo(float speed) {
        for (int frame = 0; frame < 600 && Speed() < speed; ++frame) Ride(1, 0, 0);
    }
};

struct Handling : testing::TestWithParam<int> {
    const BikeEntry entry = ShippedBikes().at(size_t(GetParam()));
};

TEST_P(Handling, PullsAwayBrisklyAndStopsSoon) {
    Track track(entry);
    track.Ride(1, 0, 3.2f);
    EXPECT_NEAR(track.Speed(), entry.topSpeed, 0.6f);
    track.Ride(0, 0, 1.8f, true);
    EXPECT_NEAR(track.Speed(), 0, 0.01f);
    track.SpeedUpTo(entry.topSpeed);
    // The second stop is without the brake: rolling alone must bring the bike to rest within 6
    // seconds.
    track.Ride(0, 0, 6);
    EXPECT_NEAR(track.Speed(), 0, 0.01f);
}

TEST_P(Handling, TurnsIntoASideStreetWithAVisibleLean) {
    Track track(entry);
    track.SpeedUpTo(7);
    const Vec3 start = track.root->Position();
    float lean = 0;
    for (int frame = 0; frame < 120 && DeltaAngle(0, track.root->Yaw()) < 90; ++frame) {
        // The comparison serves as the throttle, 1 below 7 m/s and 0 above, which holds the speed
        // through the turn.
        track.Ride(track.Speed() < 7, 1, 0);
        // Overwritten each frame, so the value checked is the lean at the end of the turn. A right
        // turn increases the yaw and leans to the negative side.
        lean = DeltaAngle(0, EulerAngles(track.bike->bikeBodyLeanPivot->LocalRotation()).z);
    }
    EXPECT_GE(DeltaAngle(0, track.root->Yaw()), 90);
    EXPECT_LT(track.root->Position().x - start.x, 6);
    EXPECT_LT(lean, -12);
}

TEST_P(Handling, NeitherRollsNorSpinsUnderAnyInput) {
    Track track(entry);
    Random& random = track.world.GetRandom();
    for (int i = 0; i < 200; ++i) {
        // Hard input soon wears the speed down, so every fourth round first gets back to 30 to 100
        // % of top speed.
        if (i % 4 == 0) track.SpeedUpTo(entry.topSpeed * random.Range(0.3f, 1.0f));
        track.Ride(float(random.Int(-1, 1)), float(random.Int(-1, 1)), random.Range(0.1f, 1.2f), random.Chance(0.25f));
    }
    EXPECT_LT(track.worstRoll, 5);
    EXPECT_LT(track.worstSkid, 25);
}

TEST_P(Handling, TakesKerbsAtAnySpeedAndAngle) {
    for (float speed : {0.5f, 6.0f, entry.topSpeed}) {
        for (float angle : {0.0f, 50.0f, 85.0f}) {
            SCOPED_TRACE(testing::Message() << speed << " m/s at " << angle);
            Track track(entry);
            track.SpeedUpTo(speed);
            const Vec3 edge = AtHeight(Flat(track.root->Position()) + Vec2(0, 1.2f), 0.06f);
            // The slab is 200 deep and its centre lies 100 beyond the edge, so its near face
            // passes through the point 1.2 m ahead at whatever angle. Centred at 0.06 and 0.12
            // high, it has its top at 0.12, the height the bike must end up at.
            track.Block(edge + DirectionOfYaw(angle) * 100.0f, {400, 0.12f, 200}, angle);
            for (int frame = 0; frame < 300; ++frame) track.Ride(track.Speed() < speed, 0, 0);
            EXPECT_NEAR(track.root->Position().y, 0.12f, 0.05f);
            EXPECT_GT(track.Speed(), speed - 0.5f);
            EXPECT_NEAR(DeltaAngle(0, track.root->Yaw()), 0, 2);
            EXPECT_LT(track.highest, 0.25f);
        }
    }
}

TEST_P(Handling, StaysOnItsSideOfAWallAndBacksAway) {
    for (float angle : {0.0f, 15.0f, 45.0f, 80.0f}) {
        SCOPED_TRACE(angle);
        Track track(entry);
        track.SpeedUpTo(entry.topSpeed);
        const Node& wall = track.Block(track.root->Position() + Vec3(0, 0.5f, 8), {400, 1, 0.1f}, angle);
        track.Ride(1, 0, 2);
        // In the wall's own frame the near side has negative z whatever the angle, so one limit
        // serves all four.
        EXPECT_LT(wall.InverseTransformPoint(track.root->Position()).z, -0.3f);
        track.Ride(0, 0, 2, true);
        track.Ride(-1, 0, 1.5f);
        // Reverse speed is negative, so this asks for more than 2 m/s backwards.
        EXPECT_LT(track.Speed(), -2);
        EXPECT_LT(track.worstRoll, 15);
        EXPECT_LT(track.highest, 0.2f);
    }
}

TEST_P(Handling, IsStoppedByALampPost) {
    Track track(entry);
    track.SpeedUpTo(entry.topSpeed);
    const Vec3 post = track.root->Position() + kForward * 6.0f;
    track.world.CreateNode("Post", post).Add<Collider>().AsCapsule(kUp * 2.0f, 0.08f, 4);
    track.Ride(0, 0, 2);
    EXPECT_LT(track.root->Position().z, post.z);
    EXPECT_LT(track.highest, 0.2f);
}

TEST_P(Handling, RightsItselfAfterACrash) {
    for (const Vec3& angles : {Vec3(0, 0, 90), Vec3(20, 0, -135), Vec3(80, 0, 10), Vec3(0, 0, 170)}) {
        Track track(entry);
        track.root->SetPose(kUp * 1.5f, Euler(angles));
        track.Ride(0, 0, 4);
        // The y of the up vector is the cosine of the tilt; 0.99 allows about 8°.
        EXPECT_GT(track.root->Up().y, 0.99f) << angles.x << " " << angles.z;
        EXPECT_NEAR(track.root->Position().y, 0, 0.02f);
    }
}

TEST_P(Handling, StaysExactlyWhereItIsParkedEvenIfACarNudgesIt) {
    Track track(entry);
    track.Ride(1, 1, 1);
    track.bike->controlsEnabled = false;
    // A tenth of a second without control lets the bike come to rest before its pose is recorded.
    // The full throttle and steering passed here and below must have no effect.
    track.Ride(1, 1, 0.1f);
    const Mat4 parked = track.root->WorldMatrix();
    // Two wide and centred one to the side, the block reaches right to the middle of the bike and
    // so overlaps it from the start.
    track.Block(track.root->Position() + Vec3(1, 0.8f, 0), {2, 1.4f, 4});
    track.Ride(1, 1, 10);
    EXPECT_EQ(track.root->WorldMatrix(), parked);
}

TEST_P(Handling, StandsStillAfterAResetAtTopSpeed) {
    Track track(entry);
    track.SpeedUpTo(entry.topSpeed);
    track.root->Get<RigidBody>()->SetPose(Vec3(0), kNoRotation);
    track.bike->ResetBikeState();
    track.Ride(0, 0, 2);
    // Any speed left over from before the reset would carry the bike off the origin within these
    // two seconds.
    EXPECT_LT(glm::length(track.root->Position()), 0.01f);
}

TEST_P(Handling, IsTheSameAtAnyFrameRate) {
    std::vector<Vec3> ends;
    for (float rate : {30.0f, 60.0f, 144.0f}) {
        Track track(entry);
        track.world.Step(0.01f);  // So that no input falls just on a physics step.
        // Each pair is throttle and steering, held for two simulated seconds at every rate. The 60
        // Hz run is the one that the other two are compared with.
        for (Vec2 input : {Vec2(1, 0), Vec2(1, 1), Vec2(0, -1), Vec2(1, 0)}) {
            track.bike->SetMoveInput(input.x);
            track.bike->SetSteerInput(input.y);
            Advance(track.world, 2, 1 / rate);
        }
        ends.push_back(track.root->Position());
    }
    EXPECT_LT(glm::distance(ends[0], ends[1]), 0.01f);
    EXPECT_LT(glm::distance(ends[2], ends[1]), 0.01f);
}

// The range is half open and gives indices 0 to 3; a further bike in the catalogue is ridden only
// once the end is raised.
INSTANTIATE_TEST_SUITE_P(EveryBike, Handling, testing::Range(0, 4));

TEST(Dismounting, FindsFreeGroundOnTheBikesSideOfEveryWall) {
    Track track(ShippedBikes().front());
    Node& spot = track.root->CreateChild("Spot");
    spot.Add<DismountSpot>().bike = track.bike;
    const std::pair<Vec3, Vec3> walls[] = {
        {{0.45f, 1, 0}, {0.1f, 2, 20}}, {{-1.4f, 1, 0}, {2, 2, 4}}, {{0, 1, -1.4f}, {20, 2, 0.1f}}};
    for (const auto& [center, size] : walls) {
        // The walls pile up: the first closes the right side, the second the left, the third the
        // rear. After the last one only the ground ahead is free, hence the final check on z.
        track.Block(center, size);
        track.Ride(0, 0, 0.1f);
        EXPECT_LT(spot.Position().x, 0.1f);
        EXPECT_NEAR(spot.Position().y, 0, 0.01f);
        EXPECT_FALSE(track.world.Use<Physics>().CheckSphere(spot.Position() + kUp, 0.3f, kAllLayers));
    }
    EXPECT_GT(spot.Position().z, 1);
}

TEST(BikeCatalogue, AFaultNamesItsPlace) {
    // Builds a catalogue of two bikes and returns the fault's message, or an empty string when it
    // is accepted. The first call below is the accepted one, and each later call changes one thing
    // in it: a repeated id, a mass of 0, or a price on the first bike. Places count from 0, so
    // bikes[1] is the second row.
    const auto faultIn = [](std::string_view secondRow, int firstPrice) -> std::string {
        const char* rest = R"("name": "", "engine": "", "style": "sports", "topSpeed": 9, "pull": 5,
                              "tankSeconds": 9, "fuelPrice": 1, "enginePitch": 1)";
        try {
            ReadBikeCatalogue(DataValue::Parse(std::string(R"({"bikes": [{"id": "a", "mass": 99, "price": )") +
                                                   std::to_string(firstPrice) + "," + rest + R"(}, {"price": 5, )" +
                                                   std::string(secondRow) + "," + rest + "}]}",
                                               "bikes.json"));
        } catch (const DataError& error) {
            return error.what();
        }
        return "";
    };
    EXPECT_EQ(faultIn(R"("id": "b", "mass": 99)", 0), "");
    EXPECT_NE(faultIn(R"("id": "a", "mass": 99)", 0).find("bikes[1].id"), std::string::npos);
    EXPECT_NE(faultIn(R"("id": "b", "mass": 0)", 0).find("bikes[1].mass"), std::string::npos);
    EXPECT_NE(faultIn(R"("id": "b", "mass": 99)", 1).find("must cost nothing"), std::string::npos);
}

}  // namespace
}  // namespace courier
