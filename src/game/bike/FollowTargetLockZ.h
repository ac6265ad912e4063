#pragma once

#include "engine/core/Component.h"

namespace courier {

/// Copies a target's pose, all but its roll.
class FollowTargetLockZ : public Component {
public:
    Ref<Node> target;
    bool followPosition = true, followRotation = true;
    Vec3 positionOffset{0};  ///< In world space.
    float lockedZRotation = 0;

private:
    void OnLateFrame() override {
        if (!target) return;
        if (followPosition) GetNode().SetPosition(target->Position() + positionOffset);
        if (!followRotation) return;
        const Vec3 angles = EulerAngles(target->Rotation());
        GetNode().SetRotation(Euler(angles.x, angles.y, lockedZRotation));
    }
};

}  // namespace courier
