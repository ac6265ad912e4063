#pragma once

#include "game/bike/IBikeInputReceiver.h"

namespace courier {

/// What the rider asks of a bike.
struct BikeInputs {
    float move = 0;
    float steer = 0;
    bool brake = false;

    void PushTo(IBikeInputReceiver& receiver) const;
};

/// The hooks of the riding buttons, and the keyboard that can stand in for them. Releasing either button of a pair
/// zeroes their axis.
class BikeControls : public Component {
public:
    bool enableKeyboard = true;  ///< The keys replace whatever the buttons set.

    void MoveForward(bool pressed) { inputs_.move = pressed ? 1 : 0; }
    void MoveBackward(bool pressed) { inputs_.move = pressed ? -1 : 0; }
    void SteerLeft(bool pressed) { inputs_.steer = pressed ? -1 : 0; }
    void SteerRight(bool pressed) { inputs_.steer = pressed ? 1 : 0; }
    void BrakePress(bool pressed) { inputs_.brake = pressed; }

    float MoveInput() const { return inputs_.move; }

protected:
    /// Reads the keyboard and pushes the inputs, if there is a receiver and its controls are on.
    void Drive(IBikeInputReceiver* receiver);

    BikeInputs inputs_;
};

}  // namespace courier
