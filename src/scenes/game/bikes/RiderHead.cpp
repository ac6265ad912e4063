/*
 * Sets the viewpoint from its parent, the leaning eye, by sweeping a sphere from the bike's middle
 * plane out to the eye and stopping at a wall.
 */
#include "scenes/game/bikes/RiderHead.h"

#include "engine/physics/Physics.h"
#include "scenes/Layers.h"

namespace courier {
namespace {

constexpr float kLeanKept = 0.35f;
constexpr float kHeadRoom = 0.3f;  ///< Shop fronts stand a little proud of their walls.

}  // namespace

void RiderHead::OnLateFrame() {
    const Node& eye = *GetNode().Parent();
    const float sway = glm::dot(eye.Position() - bike->Position(), bike->Right());
    const Ray outwards{eye.Position() - bike->Right() * sway, bike->Right() * std::copysign(1.0f, sway)};
    const auto wall = GetWorld().Use<Physics>().SphereCast(outwards, kHeadRoom, std::abs(sway), Layers::kStopsCamera);
    // The roll is wrapped before it is scaled: 340 degrees becomes -20 and then -7, where scaling
    // it directly would give 119.
    const Vec3 angles = EulerAngles(eye.Rotation());
    GetNode().SetPose(wall ? outwards.origin + outwards.direction * wall->distance : eye.Position(),
                      Euler(angles.x, angles.y, DeltaAngle(0, angles.z) * kLeanKept));
}

}  // namespace courier
