#pragma once

#include "engine/core/Component.h"

namespace courier {

class ActionInput;

/// Keeps a rig in its control scheme, and so its look input in one unit, whatever device is used.
class MobileDisableAutoSwitchControls : public Component {
public:
    Ref<ActionInput> playerInput;

private:
    void OnFirstFrame() override;
};

}  // namespace courier
