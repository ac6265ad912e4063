#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Color.h"
#include "engine/render/Bitmap.h"

namespace courier {

/// Paints smooth shapes and lettering into a bitmap: signs, maps, button faces. Pixels from the top left.
class BitmapPainter {
public:
    BitmapPainter(int width, int height, Color background = kClear);

    void RoundedRect(const Rect& rect, float cornerRadius, Color color);
    void Disc(Vec2 center, float radius, Color color);
    void Line(Vec2 from, Vec2 to, float width, Color color);
    /// Each of these is centred in `box`, as large as fits.
    void Label(std::string_view text, const Rect& box, Color color);
    void Symbol(std::string_view symbol, const Rect& box, Color color);
    void Emoji(std::string_view emoji, const Rect& box);

    Sprite Finish();
    /// The same, for a picture that its owner will change in place.
    Bitmap FinishBitmap();

private:
    void Blend(int x, int y, const Vec4& premultiplied);
    /// Covers the pixels of `bounds` at which `distance`, in pixels outside the shape, is below a half.
    template <class Distance>
    void Cover(const Rect& bounds, Color color, Distance distance);
    void Stamp(const Bitmap& picture, Vec2 topLeft, Color tint);

    Bitmap bitmap_;
    std::map<std::tuple<std::string, float, float>, Bitmap> fittedEmoji_;  ///< By emoji and the box's size.
};

/// A colour emoji, given as its UTF-8 character, at the font's own 136×128. Empty if the font has none.
Sprite EmojiSprite(std::string_view emoji);
/// A symbol of the icon font on a clear square.
Sprite SymbolSprite(std::string_view symbol, int size = 128, Color color = kWhite);

/// Throws std::runtime_error, naming the package to install, if one of the three fonts is missing.
void RequireFonts();

}  // namespace courier
