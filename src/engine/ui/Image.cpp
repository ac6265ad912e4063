/*
 * Chooses the UiPainter call that suits an image's settings. A sprite takes precedence over the
 * plain shape, and a radial fill over a border.
 */
#include "engine/ui/Image.h"

#include "engine/ui/UiPainter.h"

namespace courier {

namespace {

Rect LeftPart(const Rect& rect, float share) {
    return {rect.min, {Lerp(rect.min.x, rect.max.x, share), rect.max.y}};
}

// The smaller scale keeps the proportions, and small sprites are enlarged too: 50×100 in a 200×200
// box becomes 100×200, centred.
Rect Fitted(Vec2 size, const Rect& box) {
    const Vec2 scales = box.Size() / size;
    const Vec2 half = size * (std::min(scales.x, scales.y) / 2);
    return {box.Center() - half, box.Center() + half};
}

}  // namespace

void Image::UseSpriteSize() {
    if (sprite) GetRect().size = sprite->Size();
}

void Image::Paint(UiPainter& painter, const Rect& rect) const {
    if (sprite) {
        PaintSprite(painter, Fitted(sprite->Size(), rect));
    } else {
        // The rectangle is cut before it is painted, so a partly filled bar keeps rounded corners
        // at its moving end.
        PaintShape(painter, fill == Fill::Horizontal ? LeftPart(rect, fillAmount) : rect);
    }
}

void Image::PaintShape(UiPainter& painter, const Rect& rect) const {
    if (fill == Fill::Radial) {
        const float radius = std::min(rect.Size().x, rect.Size().y) / 2;
        // Without a ring width the ring is as wide as the radius, which makes a full disc or a
        // slice of it.
        painter.Arc(rect.Center(), radius, ringWidth > 0 ? ringWidth : radius, Clamp01(fillAmount), color);
    } else if (ringWidth > 0) {
        painter.Border(rect, cornerRadius, ringWidth, color);
    } else {
        painter.ShadedRect(rect, cornerRadius, color, color.Shaded(bottomShade), softness);
    }
}

void Image::PaintSprite(UiPainter& painter, const Rect& rect) const {
    if (fill == Fill::Horizontal) {
        // The texture's v runs downwards, so the lower left is (0, 1). Picture and texture are cut
        // by the same share, so the sprite is uncovered and not squeezed.
        const Rect uv = LeftPart({{0, 1}, {1, 0}}, fillAmount);
        painter.PicturePolygon(sprite, CornersOf(LeftPart(rect, fillAmount)), CornersOf(uv), color);
    } else {
        painter.Picture(sprite, rect, color);
    }
}

}  // namespace courier
