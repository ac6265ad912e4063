/*
 * Named colours, fixed at compile time, that keep separately built models matching.
 */
#pragma once

#include "engine/core/Color.h"

/// The materials that people and vehicles have in common.
namespace courier::ModelColors {

// Serves as the white of the eye, the helmet's shell and the vendor's top, so a change shows in
// all three.
inline constexpr Color kCream = Color::Hex(0xFBF5E6);
inline constexpr Color kInk = Color::Hex(0x2A2530);
inline constexpr Color kRubber = Color::Hex(0x2E3138);
inline constexpr Color kIron = Color::Hex(0x4A505C);
inline constexpr Color kSteel = Color::Hex(0x98A2B0);
inline constexpr Color kChrome = Color::Hex(0xDDE4EC);
inline constexpr Color kLeather = Color::Hex(0x8A5232);
inline constexpr Color kCardboard = Color::Hex(0xE3B273);
inline constexpr Color kGlass = Color::Hex(0x44688C);
// Mixed into the skin colour at 55% for the lenses of glasses.
inline constexpr Color kGlint = Color::Hex(0xA9D4F0);
inline constexpr Color kHeadlamp = Color::Hex(0xFFF6C8);
inline constexpr Color kTailLamp = Color::Hex(0xFF3B30);
inline constexpr Color kIndicator = Color::Hex(0xFFAE2B);

}  // namespace courier::ModelColors
