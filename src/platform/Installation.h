#pragma once

#include <filesystem>
#include <string_view>

namespace courier {

std::string_view ApplicationVersion();
/// Built in the Debug configuration.
bool BuiltForDevelopment();

/// A file of the shipped data folder: the installed one, or else the checkout's.
std::filesystem::path DataFile(std::string_view name);

}  // namespace courier
