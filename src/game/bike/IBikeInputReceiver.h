#pragma once

#include "engine/core/Component.h"

namespace courier {

/// A vehicle, as its controls see it. A Component, so that whoever steers it can hold it weakly.
class IBikeInputReceiver : public Component {
public:
    virtual bool ControlsEnabled() const = 0;
    /// −1 is full reverse and 1 full throttle.
    virtual void SetMoveInput(float value) = 0;
    /// −1 is full left and 1 full right.
    virtual void SetSteerInput(float value) = 0;
    virtual void SetBrake(bool value) = 0;
    virtual void ResetBikeState() = 0;
};

}  // namespace courier
