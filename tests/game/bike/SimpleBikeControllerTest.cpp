/*
 * These tests ride a single bike by setting its inputs, holding it at a chosen speed and reading
 * the wheel colliders, the visual parts and the engine sound. Inputs stay set until the next Ask,
 * so each case asks first and then holds the speed. The last two tests leave riding aside and
 * follow traffic cars that stop on touching the bike and drive on later.
 */
#include "engine/traffic/TrafficCar.h"
#include "game/bike/BikeFixture.h"

namespace courier {
namespace {

struct Riding : BikeFixture {
    SimpleBikeController* bike = nullptr;

    // The handlebar rests at a tilt of 20 and a turn of 5 degrees instead of zero, so a test can
    // tell steering that is added to the rest pose from steering that replaces it.
    Riding() {
        world.Build([&] {
            bike = &AddBike();
            Node& root = bike->GetNode();
            bike->bikeBodyLeanPivot = root.CreateChild("Lean");
            bike->handlebar = root.CreateChild("Bars", Vec3(0), Euler(20, 5, 0));
            bike->rearWheel = root.CreateChild("Wheel");
            bike->rearWheelVisualAnchor = bike->rearWheelCollider->GetNode();
            bike->controlsEnabled = true;
        });
    }

    void Ask(float move, float steer, bool brake = false) {
        bike->SetMoveInput(move);
        bike->SetSteerInput(steer);
        bike->SetBrake(brake);
    }

    // Each angle is folded into a signed range around zero, so a lean of -3.4 degrees does not
    // read as 356.6.
    static Vec3 AnglesOf(const Node& node) {
        const Vec3 angles = EulerAngles(node.LocalRotation());
        return {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z)};
    }

    /// A car that just touches the bike's side.
    TrafficCar& CarBeside(float side) {
        // The car is 2 wide, so with its centre at 1.29 its near face lies 0.29 from the middle of
        // the bike.
        Node& car = world.CreateNode("Car", {side * 1.29f, 0.8f, 0});
        car.CreateChild("Body").Add<Collider>().AsBox(Vec3(0), {2, 1.4f, 4});
        return car.Add<TrafficCar>();
    }
};

// Input 7 gives the same 180 as a full push, and 0.5 gives half. Inputs of 0.05 either way count
// as none and leave a drag of 8. Pulling back at speed 1 brakes with 1620, while at 0.3 it already
// reverses with -90. Past 12 forward or 5 backward the motor cuts out. Full steering adds torque
// at a standstill, 180 to 234, and at 2.125 half of that extra 54 is left: 207.
TEST_F(Riding, InputsAndSpeedChooseTheTorques) {
    const struct {
        float move, steer;
        bool brake;
        float speed, motor, rearBrake;
    } cases[] = {
        {7, 0, false, 5, 180, 0},   {0.5f, 0, false, 5, 90, 0},   {1, 0, false, 12.1f, 0, 0},
        {0.05f, 0, false, 5, 0, 8}, {-0.05f, 0, false, 5, 0, 8},  {1, 0, true, 5, 0, 1200},
        {-1, 0, false, 1, 0, 1620}, {-1, 0, false, 0.3f, -90, 0}, {-1, 0, false, -5.1f, 0, 0},
        {1, 1, false, 0, 234, 0},   {-1, -1, false, 0, -162, 0},  {1, 1, false, 2.125f, 207, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "move " << c.move << " at " << c.speed);
        Ask(c.move, c.steer, c.brake);
        HoldSpeed(*bike, c.speed, 0.6f);
        EXPECT_NEAR(bike->rearWheelCollider->motorTorque, c.motor, 0.5f);
        EXPECT_FLOAT_EQ(bike->rearWheelCollider->brakeTorque, c.rearBrake);
        EXPECT_FLOAT_EQ(bike->frontWheelCollider->brakeTorque, 0.35f * c.rearBrake);
        EXPECT_EQ(bike->frontWheelCollider->motorTorque, 0);
    }
}

// At a standstill the front grip falls to 82 percent of 1.35, which is 1.107, and to 68 percent,
// 0.918, when reverse is asked for. The rear grip must stay at 1.35 throughout, and from speed 6
// the front has it too.
TEST_F(Riding, TheLockNarrowsWithSpeedAndTheFrontLetsGoAtACrawl) {
    const struct {
        float move, speed, angle, stiffness;
    } cases[] = {{0, 0, 28, 1.107f}, {-1, 0, 28, 0.918f}, {0, 6, 23, 1.35f}, {0, 14, 8, 1.35f}};
    for (const auto& c : cases) {
        Ask(c.move, 1);
        HoldSpeed(*bike, c.speed);
        EXPECT_NEAR(bike->frontWheelCollider->steerAngle, c.angle, 0.1f) << c.speed;
        EXPECT_NEAR(bike->frontWheelCollider->sidewaysFriction.stiffness, c.stiffness, 0.005f) << c.speed;
        EXPECT_EQ(bike->rearWheelCollider->sidewaysFriction.stiffness, 1.35f);
    }
}

// The position is compared exactly: with controls off, neither gravity nor the full throttle may
// move the bike at all.
TEST_F(Riding, AParkedBikeHangsEvenInMidAir) {
    bike->controlsEnabled = false;
    bike->GetNode().SetPosition({0, 5, 0});
    Ask(1, 1);
    HoldSpeed(*bike, 5);
    EXPECT_EQ(bike->GetNode().Position(), Vec3(0, 5, 0));
    EXPECT_EQ(bike->frontWheelCollider->brakeTorque, 9999);
}

TEST_F(Riding, ItLeansSteersAndRevsUntilItIsReset) {
    bike->StartEngineAudio();
    Ask(0, 1);
    HoldSpeed(*bike, 0.3f);
    // At a crawl the bike must not lean although the bars are already turned, by 20 degrees on top
    // of their resting 5.
    EXPECT_NEAR(AnglesOf(*bike->bikeBodyLeanPivot).z, 0, 0.01f);
    EXPECT_NEAR(AnglesOf(*bike->handlebar).y, 25, 0.1f);
    EXPECT_NEAR(AnglesOf(*bike->handlebar).x, 20, 0.01f);
    EXPECT_NEAR(bike->engineSource->volume, 0.2f, 0.02f);

    HoldSpeed(*bike, 12.5f);
    // The lean follows the steering angle as a share of the full lock: 8 of 28 degrees times 12
    // gives about 3.4, negative for a right turn.
    EXPECT_NEAR(AnglesOf(*bike->bikeBodyLeanPivot).z, -12.0f * 8 / 28, 0.1f);
    EXPECT_NEAR(bike->engineSource->pitch, 1.55f, 0.01f);
    EXPECT_NEAR(bike->engineSource->volume, 1, 0.01f);
    EXPECT_TRUE(bike->engineSource->IsPlaying());

    const Quat before = bike->rearWheel->LocalRotation();
    world.Step(0.005f);
    // A wheel of radius 0.35 at 12.5 turns 35.7 radians a second, or about 10.2 degrees in this
    // step. The step is kept short so that the angle can be read from the rotation without
    // wrapping.
    const float turned = EulerAngles(glm::conjugate(before) * bike->rearWheel->LocalRotation()).x;
    EXPECT_NEAR(turned, glm::degrees(12.5f / 0.35f) * 0.005f, 0.5f);

    bike->ResetBikeState();
    EXPECT_EQ(bike->CurrentSpeed(), 0);
    EXPECT_EQ(bike->bikeBodyLeanPivot->LocalRotation(), kNoRotation);
    EXPECT_NEAR(AnglesOf(*bike->handlebar).y, 5, 0.01f);
    EXPECT_FALSE(bike->engineSource->IsPlaying());
    EXPECT_TRUE(bike->controlsEnabled);
}

// Times count from the moment the first car is moved away. At 0.8 it still waits, and the second
// car loses contact. At 1.2 the first drives while the second, 0.4 after its own contact, does
// not; at 2.0 the second has waited 1.2 and drives. One timer shared by both cars would fail here.
TEST_F(Riding, EachTouchedCarDrivesOnASecondAfterItsOwnContactEnds) {
    bike->controlsEnabled = false;
    TrafficCar& first = CarBeside(1);
    Advance(world, 2);
    EXPECT_FALSE(first.IsDriving());

    first.GetNode().SetPosition({20, 0.8f, 0});
    Advance(world, 0.5f);
    TrafficCar& second = CarBeside(-1);
    Advance(world, 0.3f);
    second.GetNode().SetPosition({-20, 0.8f, 0});
    EXPECT_FALSE(first.IsDriving());
    Advance(world, 0.4f);
    EXPECT_TRUE(first.IsDriving());
    EXPECT_FALSE(second.IsDriving());
    Advance(world, 0.8f);
    EXPECT_TRUE(second.IsDriving());
}

TEST_F(Riding, ABikeThatLeavesTheStreetStrandsNoCar) {
    TrafficCar& car = CarBeside(1);
    Advance(world, 0.1f);
    ASSERT_FALSE(car.IsDriving());
    // No time passes before the check, so the car has to be released by the deactivation itself,
    // not by the one-second wait.
    bike->GetNode().SetActive(false);
    EXPECT_TRUE(car.IsDriving());
}

}  // namespace
}  // namespace courier
