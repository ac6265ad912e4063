#pragma once

#include "engine/ui/PointerListener.h"
#include "engine/ui/UiRect.h"

namespace courier {

/// A value of 0..1 that is dragged across its node's rectangle.
class Slider : public Component, public PointerListener {
public:
    Ref<UiRect> fill, handle;  ///< Their anchors follow the value.
    Event<float> valueChanged;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueSilently(float value);

    void OnPress(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;

private:
    void OnEnable() override { SetValueSilently(value_); }

    float value_ = 0;
};

}  // namespace courier
