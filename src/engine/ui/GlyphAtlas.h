#pragma once

#include <unordered_map>

#include "engine/ui/Fonts.h"

namespace courier {

/// Glyphs at the pixel sizes in use, packed into small pages so that a new glyph costs only a small upload.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 512;
    static constexpr int kMostPages = 16;
    static constexpr float kLargestEm = 400;  ///< Pixels; larger lettering is stretched.
    static constexpr int kShifts = 3;         ///< Positions within a pixel at which a small letter can stand.
    /// Every page is solid white here, so that plain shapes can share a batch with lettering.
    static constexpr Vec2 kWhiteSpot{3.0f / kPageSize, 3.0f / kPageSize};

    struct Entry {
        Sprite page;  ///< Empty for a glyph without ink.
        Rect pixels;  ///< From the pen, with y up.
        Rect uv;      ///< `min` belongs to the bottom left.
    };

    const Entry& Find(const Fonts::Glyph& glyph, int emPixels, int shift);
    /// Starts afresh if sizes that are out of use have piled up, as they do while the window is resized.
    void Trim();

private:
    Entry Insert(const Fonts::GlyphPicture& picture);
    Size2 Reserve(Size2 size);

    std::unordered_map<uint64_t, Entry> entries_;
    std::shared_ptr<Bitmap> page_;  ///< The one being filled; the entries keep the earlier ones.
    int pageCount_ = 0;
    Size2 cursor_{0};
    int shelfHeight_ = 0;
};

}  // namespace courier
