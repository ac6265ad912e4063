/*
 * Breaks a string into lines and places each letter in a box. Fit tries one size after another,
 * wrapping anew at each, and then walks the lines from the top to set the pens. Lines are measured
 * in ems, so the size comes in only when they are compared with the box or placed in it.
 */
#include "engine/ui/TextLayout.h"

namespace courier {

namespace {

// In ems.
constexpr float kLineSpacing = 1.25f;
constexpr float kLineMargin = 0.15f;  // Above the capitals and below the baseline.
constexpr float kSymbolDrop = 0.15f;  // Centres an icon on the capitals.
constexpr float kSlack = 1e-3f;       // A box cut to the text's own width must hold it.

constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestShare = 0.25f;

struct Line {
    std::u32string_view characters;
    float width = 0;
};

/// Takes from the front of `rest` as many words as fit, and at least one.
Line TakeLine(std::u32string_view& rest, float room) {
    // `line` holds the last break that fitted while the loop looks one word further. A first word
    // wider than the room is taken whole, as there is no earlier break to fall back on.
    Line line;
    float width = 0;
    for (size_t i = 0;; ++i) {
        const bool lineEnds = i == rest.size() || rest[i] == U'\n';
        if (lineEnds || rest[i] == U' ') {
            if (width > room + kSlack && !line.characters.empty()) break;
            line = {rest.substr(0, i), width};
            if (lineEnds) break;
        }
        width += Fonts::ForCharacter(rest[i]).advance;
    }
    // Also drops the space or newline at the break, so a blank line still uses up a character and
    // Wrap comes to an end.
    rest.remove_prefix(std::min(line.characters.size() + 1, rest.size()));
    return line;
}

std::vector<Line> Wrap(std::u32string_view text, float room) {
    std::vector<Line> lines;
    while (!text.empty()) lines.push_back(TakeLine(text, room));
    return lines;
}

Vec2 Extent(const std::vector<Line>& lines) {
    if (lines.empty()) return Vec2(0);
    return {std::ranges::max(lines, {}, &Line::width).width,
            float(lines.size() - 1) * kLineSpacing + Fonts::kCapHeight + 2 * kLineMargin};
}

}  // namespace

TextLayout TextLayout::Fit(std::string_view text, float fontSize, const Rect& box, Vec2 alignment) {
    if (fontSize <= 0) return {};
    const std::u32string characters = Fonts::Decode(text);
    float size = fontSize;
    std::vector<Line> lines;
    for (;; size *= kShrinkStep) {
        const Vec2 room = box.Size() / size;
        lines = Wrap(characters, room.x);
        const Vec2 excess = Extent(lines) - room;
        // Text that still overflows is accepted once the size is below a quarter: 28 stops at
        // about 6.75.
        if (std::max(excess.x, excess.y) <= kSlack || size < fontSize * kSmallestShare) break;
    }

    TextLayout layout{.fontSize = size};
    // In a box 100 high, text 40 high with an alignment of 0.5 starts 30 below the box's top.
    const float top = box.max.y - (box.Size().y - Extent(lines).y * size) * (1 - alignment.y);
    float baseline = top - (kLineMargin + Fonts::kCapHeight) * size;
    for (const Line& line : lines) {
        float x = box.min.x + (box.Size().x - line.width * size) * alignment.x;
        for (const char32_t character : line.characters) {
            const Fonts::Glyph glyph = Fonts::ForCharacter(character);
            const float drop = glyph.face == Fonts::Face::Symbols ? kSymbolDrop * size : 0;
            if (character != U' ') layout.letters.push_back({glyph, {x, baseline - drop}});
            x += glyph.advance * size;
        }
        baseline -= kLineSpacing * size;
    }
    return layout;
}

float TextLayout::Width(std::string_view text) {
    const std::u32string characters = Fonts::Decode(text);
    return Extent(Wrap(characters, INFINITY)).x;
}

}  // namespace courier
