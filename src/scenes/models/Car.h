#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "scenes/Palette.h"

namespace courier {

enum class CarShape { Hatchback, Saloon, Van, Pickup, Taxi, Estate, Bubble };

inline constexpr std::array kCarShapes{CarShape::Hatchback, CarShape::Saloon, CarShape::Van,   CarShape::Pickup,
                                       CarShape::Taxi,      CarShape::Estate, CarShape::Bubble};

/// Paints that suit the town. Any other will do as well.
inline constexpr std::array kCarPaints{Palette::kRed,        Palette::kTeal,       Color::Hex(0xF4EDDC),
                                       Palette::kBlue,       Color::Hex(0xF08A4B), Color::Hex(0x8FCBE0),
                                       Color::Hex(0xE58FA8), Color::Hex(0x9DBF5E), Color::Hex(0x7D62B0)};

struct Car {
    Vec3 size{0};  ///< Width, height and length of the body; at most 1.9 m wide and 4.8 m long.
    float wheelRadius = 0;
    /// Front left, front right, rear left, rear right. They start unturned, and roll forwards about +X.
    std::array<Node*, 4> wheels{};
};

/// Builds a car below `parent`, whose origin is on the road under the car's centre, facing +Z. Taxis are always amber.
Car BuildCar(Node& parent, CarShape shape, Color paint);

}  // namespace courier
