/*
 * Names the colours that the town's builders share, so that a material looks alike on every model
 * that uses it. The arrays at the end hold choices, which builders draw at random or step through
 * by index.
 */
#pragma once

#include "scenes/Palette.h"

/// The town's building stuffs, beside the game's palette.
namespace courier::Town {

inline constexpr Color kTrim = Color::Hex(0xFBF4E4);
inline constexpr Color kStone = Color::Hex(0xCFC3AC);
// The title street has a kKerb of its own, a distance, so there this colour needs its Town::
// prefix.
inline constexpr Color kKerb = Color::Hex(0xE9E5DA);
inline constexpr Color kBrick = Color::Hex(0xC98A6B);
inline constexpr Color kGravel = Color::Hex(0xE6D2A6);
inline constexpr Color kSoil = Color::Hex(0x6E4B35);
inline constexpr Color kWood = Color::Hex(0xBE8A55);
inline constexpr Color kBark = Color::Hex(0x7D5639);
inline constexpr Color kIron = Color::Hex(0x2F4A4C);
inline constexpr Color kBrass = Color::Hex(0xF2C14E);
inline constexpr Color kCopper = Color::Hex(0x5FB3A1);
inline constexpr Color kSlate = Color::Hex(0x66758F);
inline constexpr Color kLampGlass = Color::Hex(0xFFF3C4);
inline constexpr Color kGlass = Color::Hex(0x416A96);
inline constexpr Color kSkyInGlass = Color::Hex(0x74A9D6);
inline constexpr Color kGrass = Color::Hex(0x86BD55);
inline constexpr Color kHedge = Color::Hex(0x4C9447);
inline constexpr Color kShallows = Color::Hex(0x4CC4CF);
inline constexpr Color kDeepWater = Color::Hex(0x2A8CCB);

// The title street takes entry i modulo the size for house i, so order and length both matter:
// with five entries, house 5 starts again at the first.
inline constexpr std::array kRoofs{Palette::kRoof, Color::Hex(0xCE6B45), Color::Hex(0xD9834F), Color::Hex(0xA34B3E),
                                   kSlate};
/// Doors and shutters.
inline constexpr std::array kPaints{Palette::kTeal,       Palette::kBlue,       Color::Hex(0xC24B3A),
                                    Color::Hex(0x5B8F52), Color::Hex(0x4F93B5), Color::Hex(0x8A5A44)};
// A café table draws its flower's colour from these.
inline constexpr std::array kPetals{Color::Hex(0xF0483E), Color::Hex(0xFF8FB1), Color::Hex(0xFFD23F),
                                    Color::Hex(0xFFFFFF), Color::Hex(0xA77BE0)};

}  // namespace courier::Town
