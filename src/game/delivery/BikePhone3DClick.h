#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerListener.h"

namespace courier {

/// Makes the phone's model, through a collider on its node, a phone button.
class BikePhone3DClick : public Component, public PointerListener {
public:
    void OnClick(const Pointer&) override;
};

}  // namespace courier
