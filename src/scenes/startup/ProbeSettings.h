#pragma once

#include "game/services/ConnectionDetector.h"

namespace courier {

/// Gives the detector its two addresses and its delay from data/network.json.
void LoadProbeSettings(Quorvantel::Networking::ConnectionDetector& detector);

}  // namespace courier
