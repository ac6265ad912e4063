/*
 * Converts points between screen pixels and a canvas's own units. A canvas on the screen needs
 * only a scale and a shift to the middle, while one on a surface goes through the main camera and
 * has no answer without one.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Ui.h"

namespace courier {

void Canvas::OnCreate() {
    // Called for its side effect: it adds the UiRect if the node has none, before Ui learns of the
    // canvas.
    GetRect();
    GetWorld().Use<Ui>().Register(*this);
}

Vec2 Canvas::ScreenSize() const {
    // At least one pixel each way, since the conversions divide by this size and by the scale made
    // from it.
    return glm::max(Vec2(GetWorld().Use<Screen>().size), Vec2(1));
}

float Canvas::Scale() const {
    const Vec2 scales = ScreenSize() / kReferenceSize;
    // A 1600×1200 screen gives 1.25 and 1.67; the smaller makes the canvas 1280×960, so neither
    // side falls below the reference.
    return std::min(scales.x, scales.y);
}

Rect Canvas::LocalRect() const {
    const Vec2 half = (onSurface ? GetRect().size : ScreenSize() / Scale()) * 0.5f;
    return {-half, half};
}

std::optional<Vec2> Canvas::ScreenToLocal(Vec2 screenPoint) const {
    if (!onSurface) return (screenPoint - ScreenSize() * 0.5f) / Scale();
    const Camera* camera = Camera::Main(GetWorld());
    if (!camera) return {};
    const Ray ray = camera->ViewportRay(screenPoint / ScreenSize());
    const Vec3 normal = GetNode().Forward();
    // Both lengths are measured along the surface's normal, so their ratio is how far the ray
    // travels to the plane. A gap of zero or less means the camera is level with the surface or
    // sees its back; a tiny approach means a nearly parallel ray.
    const float gap = glm::dot(GetNode().Position() - ray.origin, normal);
    const float approach = glm::dot(ray.direction, normal);
    if (gap <= 0 || approach <= 1e-5f) return {};
    return Vec2(GetNode().InverseTransformPoint(ray.origin + ray.direction * (gap / approach)));
}

std::optional<Vec2> Canvas::LocalToScreen(Vec2 localPoint) const {
    if (!onSurface) return localPoint * Scale() + ScreenSize() * 0.5f;
    const Camera* camera = Camera::Main(GetWorld());
    if (!camera) return {};
    const Vec3 point = GetNode().TransformPoint(Vec3(localPoint, 0));
    if (glm::dot(point - camera->GetNode().Position(), GetNode().Forward()) <= 0) return {};
    const Vec3 onScreen = camera->WorldToScreen(point);
    if (onScreen.z <= 0) return {};
    return Vec2(onScreen);
}

}  // namespace courier
