#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerListener.h"

namespace courier {

/// An on-screen button that reports being held as well as being clicked.
class UIVirtualButton : public Component, public PointerListener {
public:
    Event<bool> buttonStateOutputEvent;
    Event<> buttonClickOutputEvent;

    void OnPress(const Pointer&) override { buttonStateOutputEvent.Raise(true); }
    void OnRelease(const Pointer&) override { buttonStateOutputEvent.Raise(false); }
    void OnClick(const Pointer&) override { buttonClickOutputEvent.Raise(); }
};

}  // namespace courier
