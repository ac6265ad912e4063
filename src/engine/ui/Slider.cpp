#include "engine/ui/Slider.h"

namespace courier {

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueSilently(value);
    if (value_ != before) valueChanged.Raise(value_);
}

void Slider::SetValueSilently(float value) {
    value_ = Clamp01(value);
    if (fill) fill->anchorMax.x = value_;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = value_;
}

void Slider::OnDrag(const Pointer& pointer) {
    // The handle may run on a shorter track than the area that takes fingers; it stays under the finger.
    const UiRect* track = handle ? handle->ParentRect() : GetNode().Get<UiRect>();
    if (!track) return;
    const Rect rect = track->LocalRect();
    SetValue(InverseLerp(rect.min.x, rect.max.x, track->ScreenToLocal(pointer.position).x));
}

}  // namespace courier
