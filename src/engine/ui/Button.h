#pragma once

#include "engine/core/Component.h"
#include "engine/input/Key.h"
#include "engine/ui/PointerListener.h"

namespace courier {

/// A control that fingers and keys press. It needs a Graphic that catches touches, on or below its node.
class Button : public Component, public PointerListener {
public:
    bool interactable = true;
    /// A key is a press on the button, and works only while a finger could press it too. Of several buttons with one
    /// key, the topmost takes it. The click comes when the key goes down. A key that is already held when the button
    /// becomes usable presses it without a click.
    std::vector<Key> keys;

    Event<> clicked;
    /// True when the first finger or key comes down, false when the last one leaves.
    Event<bool> pressedChanged;

    bool IsPressed() const { return holders_ > 0; }

    void OnPress(const Pointer&) override;
    void OnRelease(const Pointer&) override;
    void OnClick(const Pointer&) override { clicked.Raise(); }

private:
    int CreationRank() const override { return kEngineRank; }
    void OnCreate() override;

    int holders_ = 0;  ///< Fingers and keys.
};

}  // namespace courier
