#pragma once

#include <string>

#include "engine/core/Color.h"

namespace courier {

/// A shop of the town that advertises in the game.
struct Campaign {
    std::string name, food, slogan, emoji;
    Color color;
};

}  // namespace courier
