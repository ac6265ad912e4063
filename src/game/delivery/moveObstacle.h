#pragma once

#include "engine/core/Component.h"

namespace courier {

/// Spins its node about its own up axis.
class moveObstacle : public Component {
public:
    float speed = 5;  ///< Degrees a scaled second.

private:
    void OnFrame() override { GetNode().Rotate(kUp, speed * GetClock().Delta()); }
};

}  // namespace courier
