#pragma once

#include "engine/core/Math.h"

namespace courier {

/// How a motorbike drives, looks and sounds. Speeds are in m/s, torques in N·m and smoothing rates in 1/s.
struct BikeTuning {
    // Drive and brakes.
    float maxSpeed = 12;
    float acceleration = 20;  ///< Rate at which the drive torque follows the throttle; at least 1.
    float brakeForce = 30;
    float reverseSpeed = 5;
    float motorTorque = 180;
    float reverseTorque = 90;
    float idleBrakeTorque = 8;
    float brakeTorqueMultiplier = 40;
    float reverseBrakeThreshold = 0.35f;  ///< Above this forward speed, reverse brakes.
    float reverseBrakeMultiplier = 1.35f;

    // Steering.
    float turnSmoothness = 8;
    float maxSteerAngle = 28;
    float minSteerAngleAtMaxSpeed = 8;
    float lowSpeedTurnAssistSpeed = 4;  ///< The four factors below have faded out at this speed.
    float lowSpeedTurnTorqueBoost = 1.3f;
    float reverseTurnTorqueBoost = 1.8f;
    float lowSpeedFrontSidewaysGrip = 0.82f;
    float reverseFrontSidewaysGrip = 0.68f;

    // Assists.
    float extraDownforce = 12;  ///< m/s² at top speed.
    float turnDownforceMultiplier = 0.75f;
    float stepAssistSpeed = 3.5f;
    float stepAssistForce = 220;  ///< Newtons.
    float uprightStrength = 120;
    float uprightDamping = 18;
    float airborneUprightMultiplier = 0.25f;
    float groundedPitchUprightMultiplier = 0.15f;
    float groundedPitchDampingMultiplier = 0.2f;

    // Chassis and tyres.
    float wheelRadius = 0.35f;
    Vec3 centerOfMassOffset{0, -0.45f, 0};
    float suspensionDistance = 0.16f;
    float suspensionSpring = 28000;
    float suspensionDamper = 3200;
    float suspensionTargetPosition = 0.45f;
    float forwardExtremumSlip = 0.35f, forwardExtremumValue = 1.2f;
    float forwardAsymptoteSlip = 0.8f, forwardAsymptoteValue = 0.9f;
    float forwardStiffness = 1.25f;
    float sidewaysExtremumSlip = 0.22f, sidewaysExtremumValue = 1.15f;
    float sidewaysAsymptoteSlip = 0.5f, sidewaysAsymptoteValue = 0.8f;
    float sidewaysStiffness = 1.35f;

    // What is seen.
    float maxLeanAngle = 12;
    float leanSmoothness = 8;
    float leanStartsAtSpeed = 0.5f;
    float fullLeanAtSpeed = 8;
    bool useSquaredLeanCurve = false;
    float maxHandleAngle = 25;
    Vec3 wheelSpinAxis{1, 0, 0};
    bool invertFrontWheelSpin = false, invertRearWheelSpin = false;
    float wheelVisualSuspensionSmoothness = 18;

    // Traffic.
    bool stopTrafficCarsOnHit = true;
    float resumeDelay = 1;  ///< Scaled seconds from the end of a contact until the car drives on.

    // The engine's note, from idle to top speed.
    float minAudibleSpeed = 0.15f;
    float pitchAtIdle = 0.85f, pitchAtMax = 1.55f, pitchSmooth = 8;
    float volumeIdle = 0.2f, volumeMax = 1, volumeSmooth = 6;
};

}  // namespace courier
