/*
 * Keeps each rasterised glyph in a shared page and hands out where it lies. Find draws a glyph on
 * its first request only; Insert copies it into room that Reserve finds by filling shelves from
 * left to right and top to bottom. Trim drops every entry at once, so references from Find do not
 * outlive it.
 */
#include "engine/ui/GlyphAtlas.h"

#include <utility>

namespace courier {

namespace {

constexpr int kWhiteSide = 6;
constexpr int kPadding = 2;  // Clear pixels round a glyph, so that its neighbours do not bleed into it.

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(const Fonts::Glyph& glyph, int emPixels, int shift) {
    // The shift takes bits 0 to 3, the face 4 to 7, the size 8 to 31 and the index the rest, so no
    // two requests share a key while each keeps to its bits.
    const uint64_t key =
        uint64_t(glyph.index) << 32 | uint64_t(emPixels) << 8 | uint64_t(glyph.face) << 4 | uint64_t(shift);
    const auto [found, isNew] = entries_.try_emplace(key);
    if (isNew) found->second = Insert(Fonts::Rasterise(glyph, float(emPixels), float(shift) / kShifts));
    return found->second;
}

void GlyphAtlas::Trim() {
    if (pageCount_ > kMostPages) *this = {};
}

GlyphAtlas::Entry GlyphAtlas::Insert(const Fonts::GlyphPicture& picture) {
    const Bitmap& ink = picture.bitmap;
    const Size2 room = Size2(ink.width, ink.height) + 2 * kPadding;
    // A glyph too large to fit beside the white square gets an entry without a page, as does one
    // without ink.
    if (ink.pixels.empty() || std::max(room.x, room.y) > kPageSize - kWhiteSide) return {};

    const Size2 at = Reserve(room) + kPadding;
    for (int y = 0; y < ink.height; ++y) {
        std::copy_n(&ink.pixels[size_t(y * ink.width)], ink.width,
                    &page_->pixels[size_t((at.y + y) * kPageSize + at.x)]);
    }
    ++page_->version;

    // One clear pixel is drawn all round, so that the ink keeps a smooth edge when it is turned or scaled.
    const Vec2 size = ink.Size();
    // The rectangle grows by one pixel on the page as well, which stays within the two of padding.
    const Rect pixels = Rect{picture.topLeft - Vec2(0, size.y), picture.topLeft + Vec2(size.x, 0)}.Grown(1);
    const Rect onPage = Rect{Vec2(at), Vec2(at) + size}.Grown(1);
    return {page_,
            pixels,
            {Vec2(onPage.min.x, onPage.max.y) / page_->Size(), Vec2(onPage.max.x, onPage.min.y) / page_->Size()}};
}

Size2 GlyphAtlas::Reserve(Size2 size) {
    // A full shelf is closed: the cursor returns to the left edge, below the tallest glyph of that
    // shelf.
    if (cursor_.x + size.x > kPageSize) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    if (!page_ || cursor_.y + size.y > kPageSize) {
        page_ = std::make_shared<Bitmap>(kPageSize, kPageSize);
        ++pageCount_;
        // Each new page starts with its white square, and the first shelf begins to the right of
        // it.
        for (int y = 0; y < kWhiteSide; ++y) std::fill_n(&page_->pixels[size_t(y * kPageSize)], kWhiteSide, ~0u);
        cursor_ = {kWhiteSide, 0};
        shelfHeight_ = kWhiteSide;
    }
    shelfHeight_ = std::max(shelfHeight_, size.y);
    // Returns the old cursor and moves on. On a new page, room of 20×30 is given at (6, 0); the
    // cursor goes to (26, 0) and the shelf is 30 high.
    return std::exchange(cursor_, cursor_ + Size2(size.x, 0));
}

}  // namespace courier
