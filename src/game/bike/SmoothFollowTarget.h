#pragma once

#include "engine/core/Component.h"

namespace courier {

/// Chases a point in its target's space, and turns with the target.
class SmoothFollowTarget : public Component {
public:
    Ref<Node> target;
    Vec3 localOffset{0, 1.6f, -3.5f};
    float posSharpness = 18, rotSharpness = 18;  ///< Per second.
    bool followYawOnly = true;

private:
    void OnLateFrame() override;
};

}  // namespace courier
