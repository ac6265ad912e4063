#pragma once

#include "app/Options.h"
#include "engine/core/World.h"

namespace courier {

/// Gives a new World its platform objects and its two scenes, and loads the first.
/// Throws std::runtime_error if the data folder is in use, or a font or data file is missing or malformed.
void Assemble(World& world, const Options& options);

}  // namespace courier
