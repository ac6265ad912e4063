#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerListener.h"

namespace courier {

class UiRect;

/// A joystick that follows the finger for show, and steers nothing.
class UIFloatingJoystick : public Component, public PointerListener {
public:
    Ref<UiRect> floatingArea, joystickRoot, handle;
    float joystickRange = 80;

    void OnPress(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnRelease(const Pointer&) override { SetShown(false); }

private:
    void OnCreate() override { SetShown(false); }
    void SetShown(bool shown);
};

}  // namespace courier
