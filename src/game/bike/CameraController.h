#pragma once

#include "engine/core/Component.h"

namespace courier::Sendrapole {

/// A camera rig, whose first child is the camera: it trails its target, or orbits it by the mouse.
class CameraController : public Component {
public:
    Ref<Node> target;
    bool simpleFollowMode = true;  ///< False orbits.

    Vec3 followOffset{0, 2, -5};
    float followSmoothSpeed = 8;  ///< Per second, for the heading.
    float forwardSnapSpeed = 25;  ///< Per second, for the position.
    float pitchAngle = 15;

    float sensitivity = 0;  ///< Degrees of orbit per unit of mouse motion.
    Vec3 camOffset{0};      ///< The camera's starting place is added to it; the wheel zooms its z.
    float keepAtDist_Col = 0.75f;
    LayerMask collidesWith = 0;

    Ref<Node> bikeTPSTarget, bikeFPSTarget;
    Vec3 bikeTPSOffset{0, 2, -5}, bikeFPSOffset{0, 0.6f, 0.1f};

    void SetBikeView(bool fps);

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    void Follow();
    void Orbit();

    Ref<Node> camPos_;
    float smoothYaw_ = 0;
};

}  // namespace courier::Sendrapole
