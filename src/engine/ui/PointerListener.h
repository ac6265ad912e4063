#pragma once

#include "engine/core/Math.h"

namespace courier {

struct Pointer {
    int id = 0;        ///< 0 or more; the mouse is a finger.
    Vec2 position{0};  ///< Screen pixels from the bottom left.
};

/// Implemented by a component that takes fingers: on or above a Graphic that catches touches, or, where no Graphic
/// is in the way, on a Collider's node in the 3D view (see Ui::tappableLayers).
class PointerListener {
public:
    virtual void OnPress(const Pointer&) {}
    /// Once in every frame after the press in which the finger is down, whether it moved or not.
    virtual void OnDrag(const Pointer&) {}
    /// Always follows a press, also when the control is hidden or the window loses focus in between.
    virtual void OnRelease(const Pointer&) {}
    /// After the release, if the finger was lifted over the control.
    virtual void OnClick(const Pointer&) {}

protected:
    ~PointerListener() = default;
};

}  // namespace courier
