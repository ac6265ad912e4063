#pragma once

#include <filesystem>
#include <string>

#include "engine/core/World.h"

namespace courier {

/// Gives the World its three analytics services. Each appends its events to analytics.jsonl in `folder`, which is
/// rotated when it passes `rotateAtBytes`. Nothing leaves the machine.
void ProvideAnalyticsFile(World& world, const std::filesystem::path& folder, uintmax_t rotateAtBytes = 4 << 20);

/// The text as a JSON string, with its quotes.
std::string JsonQuoted(const std::string& text);

}  // namespace courier
