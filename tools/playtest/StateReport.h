#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/World.h"

namespace courier {

/// What a playtest answers after each command. What the scene does not have is null.
nlohmann::ordered_json ReportState(World& world);

}  // namespace courier
