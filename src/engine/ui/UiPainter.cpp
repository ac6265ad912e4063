/*
 * Turns sprites, symbols and glyphs into the vertices, indices and batches of one draw list, and
 * keeps the state that the shapes share. Begin sets the transform, fade, clip and pixel size that
 * later drawing calls read, so it comes before them for each Graphic. A drawing call then picks a
 * texture, which continues the last batch or opens a new one, and appends its geometry. AddIndices
 * counts towards the last batch, so a texture must be chosen before it runs.
 */
#include "engine/ui/UiPainter.h"

#include "engine/ui/GlyphAtlas.h"

namespace courier {

namespace {

/// In square pixels. Above this, a batch of its own is cheaper than sampling a texture for every pixel.
constexpr float kLargeShape = 20000;
/// Below this many pixels to the em, letters are placed to a part of a pixel, or their spacing looks uneven.
constexpr int kSmallEm = 36;

bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a && b ? a->min == b->min && a->max == b->max : !a && !b;
}

std::array<Vec2, 4> Carried(const Rect& rect, const Transform2& transform) {
    std::array<Vec2, 4> corners = CornersOf(rect);
    for (Vec2& corner : corners) corner = transform(corner);
    return corners;
}

}  // namespace

UiPainter::UiPainter(DrawList& list, GlyphAtlas& atlas, float pixelsPerUnit)
    : list_(list), atlas_(atlas), pixelsPerUnit_(pixelsPerUnit) {
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
}

void UiPainter::Begin(const Transform2& toList, float alpha, const std::optional<Rect>& clip) {
    toList_ = toList;
    alpha_ = alpha;
    clip_ = clip;
    // The root of the determinant is the mean scale: at 2 screen pixels to the unit the
    // determinant is 4 and a pixel is 0.5 units. A world list is in canvas units, so the canvas's
    // own scale has to be multiplied in.
    pixel_ = 1 / (std::sqrt(std::abs(toList.Determinant())) * (list_.toWorld ? pixelsPerUnit_ : 1));
}

void UiPainter::Picture(const Sprite& sprite, const Rect& rect, Color tint) {
    if (!sprite || !Shows(tint)) return;
    UseTexture(sprite);
    AddQuad(Carried(rect, toList_), {{0, 1}, {1, 0}}, tint);
}

void UiPainter::Symbol(std::string_view symbol, const Rect& rect, Color color) {
    const float side = std::min(rect.Size().x, rect.Size().y);
    if (!symbol.empty()) Letter(Fonts::ForSymbol(symbol), rect.Center() - side / 2, side, color);
}

/// Glyphs are made for the canvas's scale, not the node's: a panel that pops in needs no new ones on the way.
void UiPainter::Letter(const Fonts::Glyph& glyph, Vec2 pen, float fontSize, Color color) {
    if (!Shows(color) || fontSize <= 0) return;
    const float wantedEm = fontSize * pixelsPerUnit_;
    // Past the largest em the glyph is stretched instead. Font size 20 at 1.5 pixels to the unit
    // gives em 30 and a stretch of 2/3.
    const int em = RoundToInt(std::clamp(wantedEm, 1.0f, GlyphAtlas::kLargestEm));
    const float stretch = fontSize / float(em);
    Transform2 place = toList_ * Transform2{{stretch, 0}, {0, stretch}, pen};

    int shift = 0;
    // Snapping suits only upright, unscaled text on the screen; under rotation or a pop-in scale
    // it would make letters jitter.
    const bool pixelForPixel = !list_.toWorld && wantedEm <= GlyphAtlas::kLargestEm &&
                               toList_.xAxis == Vec2(pixelsPerUnit_, 0) && toList_.yAxis == Vec2(0, pixelsPerUnit_);
    if (pixelForPixel) {
        Vec2 origin = glm::round(place.origin);
        if (glyph.face == Fonts::Face::Text && em < kSmallEm) {
            origin.x = std::floor(place.origin.x);
            // The fraction lies in [0, 1), so the shift stays below kShifts. With 4 shifts, x =
            // 10.6 would give 10 and shift 2.
            shift = int((place.origin.x - origin.x) * GlyphAtlas::kShifts);
        }
        place = {.origin = origin};
    }

    const GlyphAtlas::Entry& entry = atlas_.Find(glyph, em, shift);
    if (!entry.page) return;
    glyphPage_ = entry.page.get();
    UseTexture(entry.page);
    // Emoji keep their own colours and take only the fade.
    AddQuad(Carried(entry.pixels, place), entry.uv,
            glyph.face == Fonts::Face::Emoji ? kWhite.WithAlpha(color.a) : color);
}

void UiPainter::UseTexture(const Sprite& texture) {
    auto& batches = list_.batches;
    // Only the last batch may grow: its indices must stay contiguous, and joining an earlier one
    // would change the drawing order.
    if (!batches.empty() && batches.back().texture == texture && SameClip(batches.back().clip, clip_)) return;
    batches.push_back({texture, clip_, uint32_t(list_.indices.size()), 0});
}

void UiPainter::UsePlainColor(float area) {
    // The limit is converted to square units: with a pixel of 0.5 it is 5000. A small shape stays
    // on the glyph page, so text and plain shapes can share a batch.
    const bool staysOnPage = area < kLargeShape * pixel_ * pixel_ && !list_.batches.empty() &&
                             list_.batches.back().texture.get() == glyphPage_;
    UseTexture(staysOnPage ? list_.batches.back().texture : nullptr);
}

DrawList::Vertex UiPainter::MakeVertex(Vec2 point, Vec2 uv, Color color) const {
    return {toList_(point), uv, color.WithAlpha(color.a * alpha_).Packed()};
}

void UiPainter::AddQuad(const std::array<Vec2, 4>& listCorners, const Rect& uv, Color color) {
    const auto first = uint32_t(list_.vertices.size());
    const std::array<Vec2, 4> uvs = CornersOf(uv);
    const uint32_t packed = color.WithAlpha(color.a * alpha_).Packed();
    for (size_t i = 0; i < 4; ++i) list_.vertices.push_back({listCorners[i], uvs[i], packed});
    AddIndices({first, first + 1, first + 2, first, first + 2, first + 3});
}

void UiPainter::AddIndices(std::initializer_list<uint32_t> indices) {
    list_.indices.insert(list_.indices.end(), indices);
    list_.batches.back().indexCount += uint32_t(indices.size());
}

}  // namespace courier
