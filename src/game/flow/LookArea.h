#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerListener.h"

namespace courier {

namespace Ramblekit {
class RamblekitInputs;
}

/// A part of the screen over which one finger at a time turns the camera. Between drags `look` keeps its value.
class LookArea : public Component, public PointerListener {
public:
    bool invertY = false;  ///< Without it, a finger that moves up looks down.

    void OnPress(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;

protected:
    virtual bool ClearsLookOnPress() const = 0;
    /// Turns a drag in pixels, already inverted, into the target's look. There may be no target.
    virtual void Look(Vec2 delta, Ramblekit::RamblekitInputs* target) = 0;

    Vec2 smoothed_{0};

private:
    static constexpr int kNoPointer = -1;

    int activePointerId_ = kNoPointer;
    Vec2 lastPosition_{0};
};

}  // namespace courier
