#pragma once

#include "engine/core/Component.h"

namespace courier {

/// The eye through which the scene is drawn. In the Cameras phase it takes the pose and lens of the enabled
/// VirtualCamera with the highest priority (the one enabled last among equals), with no blend.
class Camera : public Component {
public:
    float fieldOfView = 60;  ///< Degrees, vertical.
    float nearPlane = 0.2f;

    /// The enabled camera, if there is one. Cheap enough for every frame.
    static Camera* Main(World& world);

    /// (0, 0) is the bottom left of the view and (1, 1) its top right.
    Ray ViewportRay(Vec2 point) const;
    /// Screen pixels from the bottom left, and in z the distance in front of the camera (negative behind it).
    Vec3 WorldToScreen(const Vec3& point) const;

private:
    int CreationRank() const override { return kEngineRank; }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void FollowViewpoint();
    /// Half the view's width and height, one metre in front of the camera.
    Vec2 HalfExtent() const;
};

}  // namespace courier
