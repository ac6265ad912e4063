#pragma once

#include <span>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"

namespace courier {

/// What a Graphic draws with, in its rectangle's own space. Edges of shapes are smooth.
class UiPainter {
public:
    void RoundedRect(const Rect& rect, float cornerRadius, Color color);
    void Disc(Vec2 center, float radius, Color color);
    void Ring(Vec2 center, float outerRadius, float width, Color color);
    void ConvexPolygon(std::span<const Vec2> corners, Color color);
    void Line(Vec2 from, Vec2 to, float width, Color color);
    void Picture(const Sprite& sprite, const Rect& rect, Color tint = kWhite);
    /// A convex polygon cut from a sprite, with a texture coordinate for each corner.
    void PicturePolygon(const Sprite& sprite, std::span<const Vec2> corners, std::span<const Vec2> uvs);
};

}  // namespace courier
