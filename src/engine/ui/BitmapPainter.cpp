/*
 * Draws shapes, lettering and pictures into one bitmap by two routes. Shapes hand Cover a distance
 * function, which it turns into a coverage for each pixel, while glyphs and emoji arrive as ready
 * bitmaps that Stamp tints and clips. Both routes work in premultiplied colour and mix through
 * Blend, except that Cover writes solid interiors directly. Finishing moves the bitmap out of the
 * painter, so it comes after all painting.
 */
#include "engine/ui/BitmapPainter.h"

#include <utility>

#include "engine/ui/Pixels.h"
#include "engine/ui/TextLayout.h"

namespace courier {

namespace {

// White at alpha 0.5 becomes (0.5, 0.5, 0.5, 0.5), so scaling all four parts by a coverage fades
// the ink correctly.
Vec4 Premultiplied(Color color) {
    return Vec4(color.r, color.g, color.b, 1) * color.a;
}

Bitmap FirstEmoji(std::string_view text) {
    const std::u32string characters = Fonts::Decode(text);
    return characters.empty() ? Bitmap() : Fonts::EmojiBitmap(characters.front());
}

}  // namespace

BitmapPainter::BitmapPainter(int width, int height, Color background)
    : bitmap_(width, height, PackPixel(Premultiplied(background))) {}

// What is already there keeps a share of 1 minus the new alpha. The position is not checked here:
// Cover and Stamp clip their loops to the bitmap first.
void BitmapPainter::Blend(int x, int y, const Vec4& premultiplied) {
    uint32_t& pixel = bitmap_.pixels[size_t(y * bitmap_.width + x)];
    pixel = PackPixel(premultiplied + UnpackPixel(pixel) * (1 - premultiplied.a));
}

template <class Distance>
void BitmapPainter::Cover(const Rect& bounds, Color color, Distance distance) {
    // The soft edge reaches past the bounds, and the conversion to whole pixels drops fractions,
    // hence the margins. Bounds from 3.4 to 10.2 visit pixels 2 to 11. Clamping keeps a shape that
    // hangs over the edge inside the bitmap.
    const Size2 first(glm::clamp(bounds.min - 1.0f, Vec2(0), bitmap_.Size()));
    const Size2 end(glm::clamp(bounds.max + 2.0f, Vec2(0), bitmap_.Size()));
    const Vec4 ink = Premultiplied(color);
    // Most of a large sign's pixels lie wholly inside an opaque shape, and need no blending.
    const uint32_t solid = ink.a >= 1 ? PackPixel(ink) : 0;
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            // The distance is taken at the pixel's centre: 0.5 inside the edge gives full
            // coverage, on the edge a half, and 0.5 outside none.
            const float coverage = Clamp01(0.5f - distance(Vec2(x, y) + 0.5f));
            if (coverage >= 1 && solid) {
                bitmap_.pixels[size_t(y * bitmap_.width + x)] = solid;
            } else if (coverage > 0) {
                Blend(x, y, ink * coverage);
            }
        }
    }
}

// The loop runs in the picture's own coordinates, cut to the part that lands on the bitmap. With
// an origin of −3 it starts at the picture's column 3; at 90 on a bitmap 100 wide it ends before
// column 10. A picture wholly outside leaves an empty range.
void BitmapPainter::Stamp(const Bitmap& picture, Vec2 topLeft, Color tint) {
    const Size2 origin(glm::round(topLeft));
    const Size2 first = glm::max(-origin, Size2(0));
    const Size2 end(glm::min(picture.Size(), bitmap_.Size() - Vec2(origin)));
    const Vec4 ink = Premultiplied(tint);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const uint32_t pixel = picture.pixels[size_t(y * picture.width + x)];
            // Both factors are premultiplied, so the product is too. A white tint leaves the
            // picture's colours alone.
            if (pixel) Blend(origin.x + x, origin.y + y, UnpackPixel(pixel) * ink);
        }
    }
}

void BitmapPainter::RoundedRect(const Rect& rect, float cornerRadius, Color color) {
    const Vec2 half = rect.Size() * 0.5f;
    // A radius beyond half the shorter side would turn the shape inside out, so it stops there,
    // which gives a pill or a disc.
    const float radius = std::min({cornerRadius, half.x, half.y});
    Cover(rect, color, [&](Vec2 point) {
        // `beyond` is measured from the centre of the nearest corner's arc. In a 20×10 rectangle
        // with radius 2, the middle gives (−8, −3), so the distance is 0 − 3 − 2 = −5, which is
        // right for an edge 5 away.
        const Vec2 beyond = glm::abs(point - rect.Center()) - half + radius;
        return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
    });
}

void BitmapPainter::Disc(Vec2 center, float radius, Color color) {
    RoundedRect({center - radius, center + radius}, radius, color);
}

void BitmapPainter::Line(Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 along = to - from;
    // The floor prevents a division by zero when both ends coincide. The dot product is then 0 as
    // well, so distances are taken from `from` and a dot is drawn.
    const float lengthSquared = std::max(LengthSquared(along), 1e-6f);
    Cover(Rect{glm::min(from, to), glm::max(from, to)}.Grown(width / 2), color, [&](Vec2 point) {
        return glm::distance(point, Lerp(from, to, glm::dot(point - from, along) / lengthSquared)) - width / 2;
    });
}

void BitmapPainter::Label(std::string_view text, const Rect& box, Color color) {
    // The smaller of the two limits wins: a text 8 ems wide in a 200×40 box gets 25, not 40. The
    // 0.1 keeps an empty text from dividing by zero.
    const float size = std::min(box.Size().y, box.Size().x / std::max(TextLayout::Width(text), 0.1f));
    // The layout's y points up, so it is made about the origin and mirrored into the box.
    const TextLayout layout = TextLayout::Fit(text, size, {box.Size() * -0.5f, box.Size() * 0.5f}, Vec2(0.5f));
    for (const auto& [glyph, pen] : layout.letters) {
        const Vec2 at = box.Center() + Vec2(pen.x, -pen.y);
        // Stamp rounds to whole pixels, which would make letter spacing uneven. So the fraction of
        // x is drawn into the glyph itself and only the whole part is left for the position: 12.3
        // becomes a shift of 0.3 at pixel 12.
        const Fonts::GlyphPicture picture = Fonts::Rasterise(glyph, layout.fontSize, glm::fract(at.x));
        Stamp(picture.bitmap, {std::floor(at.x) + picture.topLeft.x, at.y - picture.topLeft.y},
              glyph.face == Fonts::Face::Emoji ? kWhite : color);
    }
}

void BitmapPainter::Symbol(std::string_view symbol, const Rect& box, Color color) {
    const float side = std::min(box.Size().x, box.Size().y);
    const Fonts::GlyphPicture picture = Fonts::Rasterise(Fonts::ForSymbol(symbol), side);
    // The pen stands at the lower left of the centred square. The glyph's top is counted upwards
    // from there, so it is subtracted.
    Stamp(picture.bitmap, box.Center() + Vec2(picture.topLeft.x - side / 2, side / 2 - picture.topLeft.y), color);
}

void BitmapPainter::Emoji(std::string_view emoji, const Rect& box) {
    // A shop window shows the same few goods again and again, and resampling is the slow part.
    const auto key = std::make_tuple(std::string(emoji), box.Size().x, box.Size().y);
    auto found = fittedEmoji_.find(key);
    if (found == fittedEmoji_.end()) {
        // A missing emoji is remembered too, as a bitmap without pixels, so the font is asked only
        // once for each box size.
        const Bitmap picture = FirstEmoji(emoji);
        Bitmap fitted;
        if (!picture.pixels.empty()) {
            const Vec2 scales = box.Size() / picture.Size();
            // The smaller scale keeps the proportions: 136×128 in a 68×68 box becomes 68×64.
            fitted = Resampled(picture, Size2(picture.Size() * std::min(scales.x, scales.y)));
        }
        found = fittedEmoji_.emplace(key, std::move(fitted)).first;
    }
    if (!found->second.pixels.empty()) Stamp(found->second, box.Center() - found->second.Size() * 0.5f, kWhite);
}

Sprite BitmapPainter::Finish() {
    return std::make_shared<Bitmap>(FinishBitmap());
}

// The bitmap is moved out, not copied, and the painter is left with a default one, so nothing can
// be painted afterwards.
Bitmap BitmapPainter::FinishBitmap() {
    fittedEmoji_.clear();
    return std::exchange(bitmap_, {});
}

Sprite EmojiSprite(std::string_view emoji) {
    Bitmap picture = FirstEmoji(emoji);
    return picture.pixels.empty() ? nullptr : std::make_shared<Bitmap>(std::move(picture));
}

Sprite SymbolSprite(std::string_view symbol, int size, Color color) {
    BitmapPainter painter(size, size);
    painter.Symbol(symbol, {Vec2(0), Vec2(float(size))}, color);
    return painter.Finish();
}

}  // namespace courier
