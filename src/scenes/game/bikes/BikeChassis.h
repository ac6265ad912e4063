#pragma once

#include "scenes/game/bikes/BikeCatalogue.h"

namespace courier {

class SimpleBikeController;

/// Makes `root`, whose origin is on the ground between the model's wheels, a bike that rides as `entry` says.
SimpleBikeController& AddBikeChassis(Node& root, const BikeEntry& entry, const BikeModel& model);

}  // namespace courier
