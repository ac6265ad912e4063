#pragma once

#include <span>

#include "engine/ui/Fonts.h"

namespace courier {

/// Text broken into lines that fit a box.
struct TextLayout {
    struct Letter {
        Fonts::Glyph glyph;
        Vec2 pen;  ///< On the baseline, with y up.
    };

    std::vector<Letter> letters;
    float fontSize = 0;  ///< What it had to shrink to.

    /// Wraps at spaces and shrinks until the text fits. An `alignment` of (0, 1) is the top left.
    static TextLayout Fit(std::string_view text, float fontSize, const Rect& box, Vec2 alignment);
    /// Of the longest line, in ems, if nothing wraps it.
    static float Width(std::string_view text);
};

}  // namespace courier
