#pragma once

#include "game/bike/BikeControls.h"
#include "game/bike/SimpleBikeController.h"

namespace courier {

/// Button hooks for one fixed bike, which is fed even while it is parked.
class BikeUIInput : public Component {
public:
    Ref<SimpleBikeController> bike;

    void AccelerateDown() { inputs_.move = 1; }
    void ReverseDown() { inputs_.move = -1; }
    void MoveUp() { inputs_.move = 0; }
    void LeftDown() { inputs_.steer = -1; }
    void RightDown() { inputs_.steer = 1; }
    void SteerUp() { inputs_.steer = 0; }
    void BrakeDown() { inputs_.brake = true; }
    void BrakeUp() { inputs_.brake = false; }

private:
    void OnFrame() override {
        if (bike) inputs_.PushTo(*bike);
    }

    BikeInputs inputs_;
};

}  // namespace courier
