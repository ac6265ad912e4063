/*
 * Keeps the game's colours together as compile-time constants, so that a change here reaches each
 * use of the name.
 */
#pragma once

#include <array>

#include "engine/core/Color.h"

/// The game's colours.
namespace courier::Palette {

// The length follows from the list, so a colour can be added without touching a count.
inline constexpr std::array kWalls{Color::Hex(0xF2C48D), Color::Hex(0xE8907A), Color::Hex(0xF4E3C1),
                                   Color::Hex(0x9CC5C9), Color::Hex(0xD9A5B3), Color::Hex(0xB8CC9A)};
inline constexpr Color kRoof = Color::Hex(0xB5573F);
inline constexpr Color kRoad = Color::Hex(0x565B66);
inline constexpr Color kPavement = Color::Hex(0xD8D2C4);
inline constexpr Color kLeaves = Color::Hex(0x5FA548);

inline constexpr Color kRed = Color::Hex(0xE4482F);
inline constexpr Color kTeal = Color::Hex(0x2A9D8F);
inline constexpr Color kAmber = Color::Hex(0xF4A81D);
inline constexpr Color kBlue = Color::Hex(0x3D6FB6);
// Built from the names above, so changing kRed changes it here too; kGo is not among them.
inline constexpr std::array kAccents{kRed, kTeal, kAmber, kBlue};

/// Kept for "go here".
inline constexpr Color kGo = Color::Hex(0x3DDC97);
inline constexpr Color kPanel = Color::Hex(0x1E2430);

}  // namespace courier::Palette
