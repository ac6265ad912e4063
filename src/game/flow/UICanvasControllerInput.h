#pragma once

#include "game/flow/MobileInputTarget.h"

namespace courier::Ramblekit {

/// What on-screen controls are bound to: each call reaches the rig that is active at that moment.
class UICanvasControllerInput : public Component {
public:
    void VirtualMoveInput(Vec2 value) { Write(&RamblekitInputs::move, value); }
    void VirtualLookInput(Vec2 value) { Write(&RamblekitInputs::look, value); }
    void VirtualJumpInput(bool value) { Write(&RamblekitInputs::jump, value); }
    void VirtualSprintInput(bool value) { Write(&RamblekitInputs::sprint, value); }

private:
    template <class T>
    static void Write(T RamblekitInputs::*field, T value) {
        if (RamblekitInputs* target = MobileInputTarget::Current()) target->*field = value;
    }
};

}  // namespace courier::Ramblekit
