#pragma once

#include <vector>

#include "engine/physics/RigidBody.h"
#include "game/bike/BikeTuning.h"
#include "game/bike/IBikeInputReceiver.h"

namespace courier {

class AudioSource;
class TrafficCar;
class WheelCollider;

/// One motorbike: the RigidBody on its node, carried by two wheels and kept upright by assists. Its lean is only
/// shown. While its controls are off it is parked.
class SimpleBikeController : public IBikeInputReceiver, public BikeTuning, public ContactListener {
public:
    Ref<WheelCollider> frontWheelCollider;  ///< Steers and brakes.
    Ref<WheelCollider> rearWheelCollider;   ///< Drives and brakes.
    Ref<Node> dismountPoint;

    // All optional.
    Ref<Node> visualBike, bikeBodyLeanPivot, handlebar;
    Ref<Node> frontWheel, rearWheel;
    Ref<Node> frontWheelVisualAnchor, rearWheelVisualAnchor;
    Ref<AudioSource> engineSource;

    bool controlsEnabled = false;
    bool grounded = false;  ///< At least one wheel touches.

    bool ControlsEnabled() const override { return controlsEnabled; }
    void SetMoveInput(float value) override { moveInput_ = std::clamp(value, -1.0f, 1.0f); }
    void SetSteerInput(float value) override { steerInput_ = std::clamp(value, -1.0f, 1.0f); }
    void SetBrake(bool value) override { braking_ = value; }
    /// Stops the bike dead, straightens it and silences it; the controls stay as they are.
    void ResetBikeState() override;

    /// m/s along the bike's forward axis, negative while it rolls backwards.
    float CurrentSpeed();

    void StartEngineAudio();
    void StopEngineAudio();

private:
    struct LocalPose {
        Vec3 position{0};
        Quat rotation = kNoRotation;

        void Record(const Node* node);
        void Restore(Node* node) const;
    };
    struct WheelLook {
        LocalPose base;
        float spinAngle = 0;
    };
    struct StoppedCar {
        Ref<TrafficCar> car;
        RoutineHandle restart;  ///< Idle while the bike still touches it.
    };

    static constexpr float kDeadZone = 0.05f;
    static constexpr float kLeastSteerAngle = 0.001f;  ///< A lock this small counts as none.

    static bool Touches(const WheelCollider* wheel);
    static void Ease(float& value, float target, float rate, float dt) {
        value = Lerp(value, target, SmoothingFactor(rate, dt));
    }

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override { CurrentSpeed(); }
    void OnLateFrame() override;
    void OnDisable() override;
    void OnContactBegin(Collider& other) override;
    void OnContactEnd(Collider& other) override;

    void ApplySingleWheelSetup(WheelCollider& wheel) const;
    void Park();
    void HandleDrive();
    void HandleSteering();
    void ApplyLowSpeedTurnRelease();
    float SpeedRatio() const;     ///< 0 at rest, 1 at top speed.
    float LowSpeedShare() const;  ///< 1 at rest, 0 above the low-speed band.
    float SteerShare() const;     ///< Of the full lock, signed.

    void ApplyDownforce();
    void ApplyStepAssist();
    void ApplyUprightAssist();
    Vec3 GetGroundedUpDirection();

    void RecordBasePoses();
    void RestoreBasePoses();
    void HandleVisualLean(float dt);
    void ApplyVisualBikeTransform() const;
    void HandleVisualSteering();
    void UpdateWheelVisual(const WheelCollider* collider, Node* wheel, const Node* anchor, bool invertSpin,
                           WheelLook& look);
    void UpdateEngineAudio(float dt);

    RoutineHandle& CancelRestart(TrafficCar& car);
    Routine RestartAfterDelay(Ref<TrafficCar> car);

    Ref<RigidBody> rb_;
    float currentSpeed_ = 0;
    float moveInput_ = 0, steerInput_ = 0;
    bool braking_ = false;
    float currentMotorTorque_ = 0, currentSteerAngle_ = 0;
    Vec3 lastGroundedUp_ = kUp;

    float visualLeanAngle_ = 0;
    LocalPose visualBikeBase_, leanPivotBase_, handlebarBase_;
    WheelLook frontLook_, rearLook_;
    std::vector<StoppedCar> stoppedCars_;
};

}  // namespace courier
