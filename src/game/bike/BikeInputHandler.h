#pragma once

#include "game/bike/BikeControls.h"
#include "game/bike/SimpleBikeController.h"

namespace courier {

/// The router's buttons and keys, for one fixed bike.
class BikeInputHandler : public BikeControls {
public:
    Ref<SimpleBikeController> bike;

private:
    void OnFrame() override { Drive(bike); }
};

}  // namespace courier
