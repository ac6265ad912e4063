#pragma once

#include "engine/core/Component.h"

namespace courier {

/// Keeps the targets of a rider's hands on the grips.
class BikeHandIKTargets : public Component {
public:
    Ref<Node> handleLeft, handleRight;
    Ref<Node> leftHandTarget, rightHandTarget;
    Vec3 leftHandRotationOffset{0}, rightHandRotationOffset{0};  ///< Euler angles.

private:
    /// After the bike has leaned and turned its bars.
    int CreationRank() const override { return 1; }

    void OnLateFrame() override {
        if (!handleLeft || !handleRight || !leftHandTarget || !rightHandTarget) return;
        leftHandTarget->SetPose(handleLeft->Position(), handleLeft->Rotation() * Euler(leftHandRotationOffset));
        rightHandTarget->SetPose(handleRight->Position(), handleRight->Rotation() * Euler(rightHandRotationOffset));
    }
};

}  // namespace courier
