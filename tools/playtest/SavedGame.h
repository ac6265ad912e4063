#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Preferences.h"

namespace courier {

/// Changes what is stored in a data folder, between two launches.
void EditSavedGame(const std::filesystem::path& folder, const std::function<void(Preferences&)>& edit);

/// Stores a player who has been through the first launch, owns every bike and rides the one at `bikeIndex`.
void SaveVeteran(const std::filesystem::path& folder, int bikeIndex = 0);

/// The ids in the bike catalogue.
std::vector<std::string> BikeIds();

}  // namespace courier
