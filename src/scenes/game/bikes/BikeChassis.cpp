#include "scenes/game/bikes/BikeChassis.h"

#include "engine/physics/WheelCollider.h"
#include "game/bike/SimpleBikeController.h"
#include "scenes/Layers.h"

namespace courier {
namespace {

// The hull clears a kerb with the suspension squashed. The mass sits level with the hull's underside, so that a wall
// stops the bike without tipping it, and is spread wide, so that a knock or a hard turn barely rocks it.
constexpr float kHullWidth = 0.6f, kHullBottom = 0.3f, kHullTop = 1.25f;
const Vec3 kGyrationRadius{1.0f, 0.6f, 1.1f};

constexpr float kBraking = 11, kEngineBraking = 2.6f, kReversePull = 3.2f;  ///< m/s².
constexpr float kCorneringAtTopSpeed = 13;                                  ///< m/s² sideways, at full lock.
constexpr float kTightestRadius = 2.7f;
constexpr float kSpringPerKilogram = 110, kDamperPerKilogram = 11;

void AddHull(Node& root, const BikeEntry& entry, const BikeModel& model) {
    root.tag = "Bike";
    root.layer = Layers::kBike;
    RigidBody& body = root.Add<RigidBody>();
    body.mass = entry.mass;
    body.gyrationRadius = kGyrationRadius;
    body.angularDrag = 2;
    body.friction = 0.05f;  // A glancing blow slides along the wall.
    body.bounciness = 0.12f;

    const float length = model.frontAxle.z - model.rearAxle.z + 2 * model.wheelRadius;
    root.Add<Collider>().AsBox(kUp * (kHullBottom + kHullTop) * 0.5f, {kHullWidth, kHullTop - kHullBottom, length});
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
    bike.minSteerAngleAtMaxSpeed = lockFor(entry.topSpeed * entry.topSpeed / kCorneringAtTopSpeed);
    bike.turnSmoothness = 7;
    bike.maxHandleAngle = 22;
    bike.maxLeanAngle = 40;
    bike.fullLeanAtSpeed = entry.topSpeed;
}

void TuneChassis(BikeTuning& bike, const BikeEntry& entry, float wheelRadius) {
    bike.wheelRadius = wheelRadius;
    bike.centerOfMassOffset = kUp * kHullBottom;
    bike.suspensionDistance = 0.22f;
    bike.suspensionSpring = kSpringPerKilogram * entry.mass;
    bike.suspensionDamper = kDamperPerKilogram * entry.mass;
    bike.extraDownforce = 4;
    bike.forwardStiffness = 1.8f;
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
