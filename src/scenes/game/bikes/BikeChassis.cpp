#include "scenes/game/bikes/BikeChassis.h"

#include <numbers>

#include "engine/physics/WheelCollider.h"
#include "game/bike/SimpleBikeController.h"
#include "scenes/Layers.h"

namespace courier {
namespace {

// The hull clears a kerb with the suspension squashed. The mass sits near the hull's underside, so that a wall
// stops the bike without tipping it, and is spread wide, so that a knock or a hard turn barely rocks it.
constexpr float kHullWidth = 0.7f, kHullBottom = 0.3f, kHullTop = 1.25f, kMassHeight = 0.2f;
const Vec3 kGyrationRadius{1.1f, 0.65f, 1.1f};

constexpr float kBraking = 12, kEngineBraking = 3, kReversePull = 3.2f;  ///< m/s².
constexpr float kTurnRateAtTopSpeed = 1.5f;  ///< Radians per second at full lock, if the tyres did not slip.
constexpr float kTightestRadius = 2.7f;
constexpr float kSpringPerKilogram = 110, kDamperPerKilogram = 11;

void AddHull(Node& root, const BikeEntry& entry, const BikeModel& model) {
    root.tag = "Bike";
    root.layer = Layers::kBike;
    RigidBody& body = root.Add<RigidBody>();
    body.mass = entry.mass;
    body.gyrationRadius = kGyrationRadius;
    body.angularDrag = 5;   // Keeps the tail in line when braking into a corner.
    body.friction = 0.05f;  // A glancing blow slides along the wall.
    body.bounciness = 0.12f;

    // Pointed at both ends, as seen from above, so that a nose or a tail that catches a corner or a post slides off it
    // rather than stopping dead: a square one jams in a gap that it has to turn in. The sides stay upright, or the
    // hull would ride up onto a bench.
    const float length = model.frontAxle.z - model.rearAxle.z + 2 * model.wheelRadius;
    const float half = kHullWidth / 2, height = kHullTop - kHullBottom, end = length / 2 - half;
    const Vec3 middle = kUp * (kHullBottom + kHullTop) * 0.5f;
    root.Add<Collider>().AsBox(middle, {kHullWidth, height, 2 * end});
    for (float along : {-end, end}) {
        Node& tip = root.CreateChild("Hull Tip", middle + kForward * along, Euler(0, 45, 0));
        tip.tag = root.tag;
        tip.layer = Layers::kBike;
        tip.Add<Collider>().AsBox(Vec3(0),
                                  {half * std::numbers::sqrt2_v<float>, height, half * std::numbers::sqrt2_v<float>});
    }
}

void TuneDrive(BikeTuning& bike, const BikeEntry& entry, float wheelRadius) {
    const float torquePerAcceleration = entry.mass * wheelRadius;
    bike.maxSpeed = entry.topSpeed;
    bike.motorTorque = entry.pull * torquePerAcceleration;
    bike.reverseTorque = kReversePull * torquePerAcceleration;
    bike.reverseSpeed = 3.5f;
    bike.idleBrakeTorque = kEngineBraking * torquePerAcceleration;
    bike.brakeForce = kBraking * torquePerAcceleration / bike.brakeTorqueMultiplier;
    bike.lowSpeedTurnTorqueBoost = 1;
    bike.reverseTurnTorqueBoost = 1.2f;
}

/// Steering is all or nothing, so the lock at top speed is set by how hard a turn still feels under control.
void TuneSteering(BikeTuning& bike, const BikeEntry& entry, float wheelbase) {
    const auto lockFor = [&](float radius) { return glm::degrees(std::atan(wheelbase / radius)); };
    bike.maxSteerAngle = lockFor(kTightestRadius);
    bike.minSteerAngleAtMaxSpeed = lockFor(entry.topSpeed / kTurnRateAtTopSpeed);
    bike.turnSmoothness = 7;
    bike.maxHandleAngle = 22;
    bike.maxLeanAngle = 45;
    bike.fullLeanAtSpeed = entry.topSpeed;
}

void TuneChassis(BikeTuning& bike, const BikeEntry& entry, float wheelRadius) {
    bike.wheelRadius = wheelRadius;
    bike.centerOfMassOffset = kUp * kMassHeight;
    bike.suspensionDistance = 0.22f;
    bike.suspensionSpring = kSpringPerKilogram * entry.mass;
    bike.suspensionDamper = kDamperPerKilogram * entry.mass;
    bike.extraDownforce = 8;
    bike.forwardStiffness = 1.8f;
    bike.sidewaysAsymptoteValue = 1.05f;
}

}  // namespace

SimpleBikeController& AddBikeChassis(Node& root, const BikeEntry& entry, const BikeModel& model) {
    AddHull(root, entry, model);
    SimpleBikeController& bike = root.Add<SimpleBikeController>();
    bike.frontWheelCollider = root.CreateChild("Front Axle", model.frontAxle).Add<WheelCollider>();
    bike.rearWheelCollider = root.CreateChild("Rear Axle", model.rearAxle).Add<WheelCollider>();
    TuneDrive(bike, entry, model.wheelRadius);
    TuneSteering(bike, entry, model.frontAxle.z - model.rearAxle.z);
    TuneChassis(bike, entry, model.wheelRadius);

    bike.visualBike = model.visualBike;
    bike.bikeBodyLeanPivot = model.leanPivot;
    bike.handlebar = model.handlebar;
    bike.frontWheel = model.frontWheel;
    bike.rearWheel = model.rearWheel;
    bike.frontWheelVisualAnchor = model.frontWheelAnchor;
    bike.rearWheelVisualAnchor = model.rearWheelAnchor;
    return bike;
}

}  // namespace courier
