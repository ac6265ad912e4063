#include "engine/animation/TwoBoneIk.h"

#include "engine/core/World.h"

namespace courier {
namespace {

/// The angle of a triangle between its sides a and b, in degrees.
float AngleBetweenSides(float a, float b, float opposite) {
    const float cosine = (a * a + b * b - opposite * opposite) / std::max(2 * a * b, 1e-6f);
    return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

}  // namespace

LimbBend BendLimb(float firstLength, float secondLength, float distance) {
    return {AngleBetweenSides(firstLength, distance, secondLength),
            180 - AngleBetweenSides(firstLength, secondLength, distance)};
}

void TwoBoneIk::Solve() {
    Node& first = GetNode();
    if (!middle || !end || !target || !first.Parent()) return;

    const Vec3 reach = first.Parent()->InverseTransformPoint(target->TransformPoint(endOffset)) - first.LocalPosition();
    const LimbBend bend =
        BendLimb(glm::length(middle->LocalPosition()), glm::length(end->LocalPosition()), glm::length(reach));

    // The straight limb is aimed at the goal with its −Z towards the bend, and then folded about X.
    const Quat aim = LookRotation(reach, -bendTowards) * AngleAxis(-90, kRight);
    first.SetLocalRotation(aim * AngleAxis(bend.swing, kRight));
    middle->SetLocalRotation(AngleAxis(-bend.fold, kRight));
    end->SetRotation(target->Rotation());
}

void TwoBoneIk::OnEnable() {
    GetWorld().At(Phase::Pose).Add(*this, &TwoBoneIk::Solve);
}

void TwoBoneIk::OnDisable() {
    GetWorld().At(Phase::Pose).Remove(*this);
}

}  // namespace courier
