#pragma once

#include "engine/core/Component.h"

namespace courier {

/// A viewpoint, at its node, that drives the Camera while it is enabled and has the highest priority.
class VirtualCamera : public Component {
public:
    int priority = 10;
    float fieldOfView = 60;  ///< Degrees, vertical.
    float nearPlane = 0.2f;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace courier
