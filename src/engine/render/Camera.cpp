/*
 * Keeps the enabled cameras listed in the RenderScene, moves each to the winning viewpoint in the
 * Cameras phase, and converts between viewport, world and screen. Both conversions go through
 * HalfExtent, so they follow the current screen size and field of view.
 */
#include "engine/render/Camera.h"

#include "engine/core/World.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Screen.h"
#include "engine/render/VirtualCamera.h"

namespace courier {

Camera* Camera::Main(World& world) {
    const auto& cameras = world.Use<RenderScene>().cameras;
    // The camera enabled last is at the back, and wins.
    return cameras.empty() ? nullptr : cameras.back();
}

Ray Camera::ViewportRay(Vec2 point) const {
    const Vec3 local((point * 2.0f - 1.0f) * HalfExtent(), 1);
    return {GetNode().Position(), GetNode().Rotation() * glm::normalize(local)};
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    const Vec3 local = glm::conjugate(GetNode().Rotation()) * (point - GetNode().Position());
    // Keeps the divisor off zero for a point level with the camera, without losing its sign.
    const float depth = std::copysign(std::max(std::abs(local.z), 1e-5f), local.z);
    const Vec2 viewport = Vec2(local) / (HalfExtent() * depth) * 0.5f + 0.5f;
    return {viewport * Vec2(GetWorld().Use<Screen>().size), local.z};
}

void Camera::OnCreate() {
    GetWorld().At(Phase::Cameras).Add(*this, &Camera::FollowViewpoint);
}

void Camera::OnEnable() {
    GetWorld().Use<RenderScene>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(GetWorld().Use<RenderScene>().cameras, this);
}

void Camera::FollowViewpoint() {
    const VirtualCamera* live = nullptr;
    for (const VirtualCamera* viewpoint : GetWorld().Use<RenderScene>().viewpoints) {
        if (!live || viewpoint->priority >= live->priority) live = viewpoint;
    }
    // With no viewpoint enabled, the camera keeps its last pose and lens.
    if (!live || !IsActiveAndEnabled()) return;
    GetNode().SetPose(live->GetNode().Position(), live->GetNode().Rotation());
    fieldOfView = live->fieldOfView;
    nearPlane = live->nearPlane;
}

Vec2 Camera::HalfExtent() const {
    const Vec2 screen = GetWorld().Use<Screen>().size;
    // At 1920 by 1080 and 60 degrees this gives about (1.03, 0.58).
    return Vec2(screen.x / screen.y, 1) * std::tan(glm::radians(fieldOfView) / 2);
}

}  // namespace courier
