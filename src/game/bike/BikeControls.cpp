/*
 * Feeds the stored inputs to a bike on each Drive call; while the receiver is missing or its
 * controls are off, the keyboard is not read either and the stored inputs stay as they were.
 */
#include "game/bike/BikeControls.h"

#include "engine/input/Input.h"

namespace courier {

void BikeInputs::PushTo(IBikeInputReceiver& receiver) const {
    receiver.SetMoveInput(move);
    receiver.SetSteerInput(steer);
    receiver.SetBrake(brake);
}

void BikeControls::Drive(IBikeInputReceiver* receiver) {
    if (!receiver || !receiver->ControlsEnabled()) return;
    if (enableKeyboard) {
        const Input& input = GetWorld().Use<Input>();
        inputs_ = {input.Axis("Vertical"), input.Axis("Horizontal"), input.IsHeld(Key::Space)};
    }
    inputs_.PushTo(*receiver);
}

}  // namespace courier
