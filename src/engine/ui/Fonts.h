#pragma once

#include <string>
#include <string_view>

#include "engine/render/Bitmap.h"

/// The system's text, icon and emoji fonts. Main thread only.
namespace courier::Fonts {

enum class Face { Text, Symbols, Emoji };

struct Glyph {
    Face face = Face::Text;
    unsigned index = 0;  ///< 0: the face has no such glyph.
    float advance = 0;   ///< Ems.
};

/// White ink, or an emoji's own colours.
struct GlyphPicture {
    Bitmap bitmap;
    Vec2 topLeft{0};  ///< Pixels from the pen, with y up.
};

inline constexpr float kCapHeight = 0.7f;  ///< Ems.

/// Stray bytes become U+FFFD; joiners and variation selectors are left out.
std::u32string Decode(std::string_view utf8);

/// From the text font. Arrows and stars, which it lacks, come from the icons, and the rest from the emoji.
Glyph ForCharacter(char32_t character);
/// It fills one em above the baseline. An unknown name logs a warning, once.
Glyph ForSymbol(std::string_view name);
/// At the font's own size; without pixels if the font has none.
Bitmap EmojiBitmap(char32_t character);

/// `shift` moves the ink right by a part of a pixel.
GlyphPicture Rasterise(const Glyph& glyph, float emPixels, float shift = 0);

}  // namespace courier::Fonts
