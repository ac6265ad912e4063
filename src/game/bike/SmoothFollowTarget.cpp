/*
 * Eases a node towards an offset point in its target's space, and towards the target's heading or
 * full rotation.
 */
#include "game/bike/SmoothFollowTarget.h"

namespace courier {
namespace {

constexpr float kLeastHeadingSquared = 0.0001f;  ///< A target that points straight up or down has no heading.

}  // namespace

void SmoothFollowTarget::OnLateFrame() {
    if (!target) return;
    Node& node = GetNode();
    const float dt = GetClock().Delta();
    node.SetPosition(Lerp(node.Position(), target->TransformPoint(localOffset), SmoothingFactor(posSharpness, dt)));

    const Vec3 heading = AtHeight(Flat(target->Forward()));
    // The limit is a squared length of 0.01, about 0.6 degrees from vertical. The position has
    // already moved; only the turn is skipped.
    if (followYawOnly && LengthSquared(heading) < kLeastHeadingSquared) return;
    const Quat goal = followYawOnly ? LookRotation(Normalized(heading)) : target->Rotation();
    node.SetRotation(Slerp(node.Rotation(), goal, SmoothingFactor(rotSharpness, dt)));
}

}  // namespace courier
