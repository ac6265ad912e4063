#pragma once

#include "engine/physics/Collider.h"

namespace courier {

/// Marks a trigger at a box. Walking into it has no effect: boxes are selected by aiming or by a
/// DeliveryBoxInteractZone.
class InterectWithBox : public Component, public TriggerListener {};

}  // namespace courier
