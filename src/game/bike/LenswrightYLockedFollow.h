#pragma once

#include "engine/core/Component.h"

namespace courier {

/// Follows a target smoothly across the ground, at a fixed height or one that trails the target's.
class LenswrightYLockedFollow : public Component {
public:
    Ref<Node> target;
    bool lockY = true;
    float fixedY = 1.6f;
    float ySmoothSpeed = 10;  ///< Per second.
    float positionSmoothTime = 0.05f;

private:
    void OnLateFrame() override {
        if (!target) return;
        const float dt = GetClock().Delta();
        const Vec3 position = GetNode().Position();
        Vec3 goal = target->Position();
        goal.y = lockY ? fixedY : Lerp(position.y, goal.y, ySmoothSpeed * dt);
        GetNode().SetPosition(SmoothDamp(position, goal, velocity_, positionSmoothTime, dt));
    }

    Vec3 velocity_{0};
};

}  // namespace courier
