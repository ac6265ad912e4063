/*
 * Counts the fingers and keys that hold a button, so that only the first press and the last
 * release are announced.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Ui.h"

namespace courier {

void Button::OnCreate() {
    GetWorld().Use<Ui>().Register(*this);
}

void Button::OnPress(const Pointer&) {
    if (++holders_ == 1) pressedChanged.Raise(true);
}

void Button::OnRelease(const Pointer&) {
    // A release without a matching press is ignored, so the count never falls below zero.
    if (holders_ > 0 && --holders_ == 0) pressedChanged.Raise(false);
}

}  // namespace courier
