#pragma once

#include <string>

#include "playtest/Playtest.h"

namespace courier {

/// Carries out one line, and answers with the state as one line of JSON, with an "error" if the command failed.
/// A fault in the game's data files is not the command's, and is thrown.
std::string Answer(Playtest& playtest, const std::string& line);

}  // namespace courier
