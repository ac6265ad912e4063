/*
 * Draws a string by having TextLayout place its letters in the rectangle and handing each to the
 * UiPainter, and measures its unwrapped width.
 */
#include "engine/ui/Text.h"

#include "engine/ui/TextLayout.h"
#include "engine/ui/UiPainter.h"

namespace courier {

namespace {

constexpr Vec2 kShadowOffset{0, -0.07f};  // Ems.
constexpr float kShadowAlpha = 0.55f;

}  // namespace

float Text::PreferredWidth() const {
    return TextLayout::Width(text) * fontSize;
}

void Text::Paint(UiPainter& painter, const Rect& rect) const {
    const TextLayout layout = TextLayout::Fit(text, fontSize, rect, alignment);
    // All shadows go first, so that none falls on a neighbouring letter.
    for (const auto& [glyph, pen] : layout.letters) {
        if (!shadow || glyph.face == Fonts::Face::Emoji) continue;
        painter.Letter(glyph, pen + kShadowOffset * layout.fontSize, layout.fontSize,
                       kBlack.WithAlpha(color.a * kShadowAlpha));
    }
    for (const auto& [glyph, pen] : layout.letters) painter.Letter(glyph, pen, layout.fontSize, color);
}

}  // namespace courier
