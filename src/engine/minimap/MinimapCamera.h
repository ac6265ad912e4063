#pragma once

#include "engine/core/Component.h"

namespace courier {

/// Marks the node that a Minimap is centred on.
class MinimapCamera : public Component {
public:
    float range = 70;  ///< Metres from the middle of the map to its rim.
};

}  // namespace courier
