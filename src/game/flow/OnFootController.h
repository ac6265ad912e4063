#pragma once

#include <optional>

#include "engine/core/Component.h"

namespace courier {
class CharacterBody;
}

namespace courier::Ramblekit {

class RamblekitInputs;

/// What both on-foot views share: the ground check, jumping, gravity and gathering speed.
/// Its node also carries a CharacterBody, an ActionInput and a RamblekitInputs.
class OnFootController : public Component {
public:
    float MoveSpeed = 2, SprintSpeed = 5.335f;  ///< Metres a second.
    float SpeedChangeRate = 10;                 ///< Per second.
    float JumpHeight = 1.2f;
    float Gravity = -15;
    float JumpTimeout = 0.5f;   ///< Seconds on the ground before the next jump.
    float FallTimeout = 0.15f;  ///< Seconds in the air before it counts as a fall, so that kerbs do not.
    bool Grounded = true;
    float GroundedOffset = -0.14f;  ///< How far below the feet the ground check's centre lies.
    float GroundedRadius = 0.28f;
    LayerMask GroundLayers = 0;
    Ref<Node> LenswrightCameraTarget;
    float TopClamp = 70, BottomClamp = -30;  ///< The limits of the camera's pitch.

    virtual void ResetMotion();
    virtual void SetCarrying(bool value) = 0;

protected:
    enum class Footing { Standing, TakingOff, Airborne, Falling };

    void OnFirstFrame() override;

    void CheckGround();
    Footing JumpAndFall();
    /// Eases towards the running or walking speed, or to rest without input, and returns the speed aimed at.
    float GatherSpeed(bool running);
    float InputMagnitude() const;
    void MoveBody(const Vec3& direction);
    /// The yaw and pitch asked for in this frame, if they are enough to count.
    std::optional<Vec2> LookTurn() const;
    static float WrapOnce(float angle);
    float ClampPitch(float pitch) const;

    Ref<CharacterBody> body_;
    Ref<RamblekitInputs> input_;

private:
    float speed_ = 0, verticalVelocity_ = 0;
    float jumpTimeoutDelta_ = 0, fallTimeoutDelta_ = 0;
};

}  // namespace courier::Ramblekit
