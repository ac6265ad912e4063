#pragma once

#include <span>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Transform2.h"

namespace courier {

class GlyphAtlas;
namespace Fonts {
struct Glyph;
}

/// What a Graphic draws with, in its rectangle's own space. Edges of shapes are smooth.
class UiPainter {
public:
    /// Empties `list` and draws into it. `pixelsPerUnit` is the size of a canvas unit on the screen.
    UiPainter(DrawList& list, GlyphAtlas& atlas, float pixelsPerUnit);
    /// Makes ready for one Graphic: the way from its space to the list's, and what fades and clips it.
    void Begin(const Transform2& toList, float alpha, const std::optional<Rect>& clip);

    void RoundedRect(const Rect& rect, float cornerRadius, Color color);
    /// From `top` to `bottom`, with an edge that fades over `softness`.
    void ShadedRect(const Rect& rect, float cornerRadius, Color top, Color bottom, float softness);
    void Border(const Rect& rect, float cornerRadius, float width, Color color);
    void Disc(Vec2 center, float radius, Color color);
    void Ring(Vec2 center, float outerRadius, float width, Color color);
    /// That share of a ring, clockwise from the top.
    void Arc(Vec2 center, float outerRadius, float width, float share, Color color);
    void ConvexPolygon(std::span<const Vec2> corners, Color color);
    void Line(Vec2 from, Vec2 to, float width, Color color);
    void Picture(const Sprite& sprite, const Rect& rect, Color tint = kWhite);
    /// A convex polygon cut from a sprite, with a texture coordinate for each corner.
    void PicturePolygon(const Sprite& sprite, std::span<const Vec2> corners, std::span<const Vec2> uvs,
                        Color tint = kWhite);
    /// A symbol of the icon font, as large as fits.
    void Symbol(std::string_view symbol, const Rect& rect, Color color);
    void Letter(const Fonts::Glyph& glyph, Vec2 pen, float fontSize, Color color);

private:
    /// A point of an outline, in the Graphic's space, with the unit direction that leads out of the shape.
    struct EdgePoint {
        Vec2 position, outward;
    };

    bool Shows(Color color) const { return color.a * alpha_ > 1.0f / 512; }
    int SegmentsFor(float radius, float turns) const;
    void TraceRoundedRect(const Rect& rect, float cornerRadius);
    bool TracePolygon(std::span<const Vec2> corners);
    /// Fills the traced outline; `vertexAt(i, position)` gives the vertex for its i-th point.
    template <class VertexAt>
    void FillOutline(float softness, VertexAt vertexAt);
    void StrokeOutline(float width, bool closed, Color color);

    void UseTexture(const Sprite& texture);
    void UsePlainColor(float area);
    DrawList::Vertex MakeVertex(Vec2 point, Vec2 uv, Color color) const;
    void AddQuad(const std::array<Vec2, 4>& listCorners, const Rect& uv, Color color);
    void AddIndices(std::initializer_list<uint32_t> indices);

    DrawList& list_;
    GlyphAtlas& atlas_;
    float pixelsPerUnit_;
    Transform2 toList_;
    float alpha_ = 1;
    float pixel_ = 1;  ///< A screen pixel in the Graphic's units.
    std::optional<Rect> clip_;
    const Bitmap* glyphPage_ = nullptr;  ///< The one drawn from last.
    std::vector<EdgePoint> outline_;
};

}  // namespace courier
