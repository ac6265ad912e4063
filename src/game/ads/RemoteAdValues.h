#pragma once

#include <cstdint>
#include <string>

/// The remote values as the ads read them: without a manager, every value is missing and nothing is ever ready.
namespace courier::RemoteAdValues {

bool Bool(const std::string& key);
int64_t Long(const std::string& key);
std::string String(const std::string& key);
bool IsInitialized();
bool IsLoaded();

}  // namespace courier::RemoteAdValues
