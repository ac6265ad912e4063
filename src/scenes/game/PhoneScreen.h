#pragma once

#include "engine/core/Node.h"

namespace courier {

class BikePhoneRig;

/// Puts the delivery app on a phone's glass, and fills in the view elements of `rig`. `screen` lies at the centre of
/// the glass and is seen from its −Z side. The app is laid out upright, for glass about twice as high as it is wide.
void BuildPhoneScreen(Node& screen, Vec2 sizeInMetres, BikePhoneRig& rig);

}  // namespace courier
