#pragma once

#include "scenes/models/BikeModel.h"
#include "scenes/models/bikes/BikeDesign.h"

// What every bike carries. Each builder fills in its own members of the model.
namespace courier {

/// The box with its lid and its hint arrow.
void BuildDeliveryBox(BikeModel& model, const BikeDesign& design);
/// `steered` turns with the bars, and has the bike's own axes while they are straight.
void BuildPhone(BikeModel& model, const BikeDesign& design, Node& steered);
/// Both riders. Needs the hand targets and the phone.
void BuildRiders(BikeModel& model, const BikeDesign& design);

}  // namespace courier
