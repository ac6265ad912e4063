#pragma once

#include "engine/core/Component.h"

namespace courier {

/// Fades or disarms everything on and below its node.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;
};

}  // namespace courier
