#pragma once

#include "game/flow/UIVirtualJoystick.h"

namespace courier {

/// The wide area in which a finger summons the joystick.
class FloatingJoystickZone : public Component, public PointerListener {
public:
    Ref<UIVirtualJoystick> joystick;

    void OnPress(const Pointer& pointer) override {
        if (joystick) joystick->ShowAt(pointer.position);
        OnDrag(pointer);
    }
    void OnDrag(const Pointer& pointer) override {
        if (joystick) joystick->OnDrag(pointer);
    }
    void OnRelease(const Pointer&) override {
        if (joystick) joystick->Release();
    }
};

}  // namespace courier
