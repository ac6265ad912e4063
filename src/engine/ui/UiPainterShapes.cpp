// A shape is traced as an outline and then filled or stroked. Its edge is smooth because a strip one pixel wide
// runs round it and fades to nothing.

#include "engine/core/Plane.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/UiPainter.h"

namespace courier {

namespace {

// Clears alpha but keeps the colour, so that an edge fades out without shifting towards black.
constexpr uint32_t kWithoutAlpha = 0x00FFFFFF;
// In multiples of the edge's offset; it keeps very sharp corners from growing long spikes.
constexpr float kLongestMitre = 3;

/// Positive for anticlockwise corners.
float SignedArea(std::span<const Vec2> corners) {
    // Sums the cross product of each corner with the next. The unit square from (0,0)
    // anticlockwise gives 0 + 1 + 1 + 0 = 2, so an area of 1.
    float twice = 0;
    for (size_t i = 0; i < corners.size(); ++i)
        twice += glm::dot(corners[i], RightOf(corners[(i + 1) % corners.size()]));
    return twice / 2;
}

}  // namespace

/// Enough that the chords stay within about a quarter of a pixel of the curve.
int UiPainter::SegmentsFor(float radius, float turns) const {
    // A quarter turn at a radius of 100 pixels gives 4.5 * 10 * 0.25 = 11.25, so 12 segments.
    return std::clamp(int(std::ceil(4.5f * std::sqrt(std::max(radius / pixel_, 0.0f)) * turns)), 1, 128);
}

void UiPainter::TraceRoundedRect(const Rect& rect, float cornerRadius) {
    const float radius = std::min({cornerRadius, rect.Size().x / 2, rect.Size().y / 2});
    // A rounding smaller than a pixel would not be seen, so four sharp corners do.
    if (radius < pixel_) {
        TracePolygon(CornersOf(rect));
        return;
    }
    outline_.clear();
    const int segments = SegmentsFor(radius, 0.25f);
    const std::array<Vec2, 4> centers = CornersOf(rect.Grown(-radius));
    for (size_t corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= segments; ++i) {
            // Corner 0 is the bottom left and sweeps from 180 to 270 degrees; each later corner
            // starts where the last one's angle ended. The straight sides are the gaps between one
            // corner's last point and the next one's first.
            const float angle = (float(corner) + 2 + float(i) / float(segments)) * kPi / 2;
            const Vec2 outward{std::cos(angle), std::sin(angle)};
            outline_.push_back({centers[corner] + outward * radius, outward});
        }
    }
}

bool UiPainter::TracePolygon(std::span<const Vec2> corners) {
    outline_.clear();
    const float area = SignedArea(corners);
    // Without area there is no inside, so no outward direction either. Callers must then draw
    // nothing.
    if (area == 0) return false;
    const size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = RightOf(Normalized(corners[i] - corners[(i + count - 1) % count]));
        const Vec2 after = RightOf(Normalized(corners[(i + 1) % count] - corners[i]));
        // Moving a corner along the mitre moves both its edges by the full offset: at a right
        // angle the dot product is 0 and the length about 1.41. The floor of 0.01 guards the
        // division where an edge doubles back. The sign of the area turns the result outward for
        // clockwise corners too.
        const Vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), 0.01f);
        outline_.push_back({corners[i], ClampLength(mitre, kLongestMitre) * glm::sign(area)});
    }
    return true;
}

template <class VertexAt>
void UiPainter::FillOutline(float softness, VertexAt vertexAt) {
    // The fade straddles the true outline, half inside and half outside, and is at least a pixel
    // wide.
    const float reach = std::max(softness, pixel_) / 2;
    const auto first = uint32_t(list_.vertices.size()), count = uint32_t(outline_.size());
    for (uint32_t i = 0; i < count; ++i) {
        const auto [position, outward] = outline_[i];
        list_.vertices.push_back(vertexAt(i, position - outward * reach));
        list_.vertices.push_back(vertexAt(i, position + outward * reach));
        list_.vertices.back().color &= kWithoutAlpha;

        // Each point has an inner and then an outer vertex, hence the step of 2. The modulo joins
        // the last point to the first.
        const uint32_t here = first + 2 * i, next = first + 2 * ((i + 1) % count);
        AddIndices({here, here + 1, next + 1, here, next + 1, next});
        // The inside is a fan from the first inner vertex, which is why the outline must be
        // convex. The first and last points add no triangle, leaving count - 2.
        if (i > 0 && i + 1 < count) AddIndices({first, here, next});
    }
}

void UiPainter::StrokeOutline(float width, bool closed, Color color) {
    // An area of 0 is below the size limit, so a stroke stays on the glyph page if that was drawn
    // from last.
    UsePlainColor(0);
    color.a *= Clamp01(width / pixel_);  // A hairline fades rather than thins.
    width = std::max(width, pixel_);
    const float half = pixel_ / 2;
    const auto first = uint32_t(list_.vertices.size()), count = uint32_t(outline_.size());
    for (uint32_t i = 0; i < count; ++i) {
        const auto add = [&](float depth, Color shade) {
            list_.vertices.push_back(
                MakeVertex(outline_[i].position - outline_[i].outward * depth, GlyphAtlas::kWhiteSpot, shade));
        };
        // Depth runs inward from the outline. With a width of 3 and a pixel of 1 the four vertices
        // lie at -0.5, 0.5, 2.5 and 3.5: clear, solid, solid, clear.
        add(-half, color.WithAlpha(0));
        add(half, color);
        add(width - half, color);
        add(width + half, color.WithAlpha(0));

        // An open stroke's last point has no next one to join, but its vertices are still needed
        // by the strips before it.
        if (!closed && i + 1 == count) break;
        for (uint32_t strip = 0; strip < 3; ++strip) {
            const uint32_t here = first + 4 * i + strip, next = first + 4 * ((i + 1) % count) + strip;
            AddIndices({here, here + 1, next + 1, here, next + 1, next});
        }
    }
}

void UiPainter::RoundedRect(const Rect& rect, float cornerRadius, Color color) {
    ShadedRect(rect, cornerRadius, color, color, 0);
}

void UiPainter::ShadedRect(const Rect& rect, float cornerRadius, Color top, Color bottom, float softness) {
    const Vec2 size = rect.Size();
    if ((!Shows(top) && !Shows(bottom)) || size.x <= 0 || size.y <= 0) return;
    // Half the softness is taken from each side, so this cap keeps the inner ring from crossing
    // the middle.
    softness = std::min({softness, size.x, size.y});
    // The corner must be at least as round as the fade reaches inward, or the inner ring would
    // fold over itself there.
    TraceRoundedRect(rect, std::max(cornerRadius, softness / 2));
    UsePlainColor(size.x * size.y);
    FillOutline(softness, [&](uint32_t, Vec2 point) {
        return MakeVertex(point, GlyphAtlas::kWhiteSpot,
                          bottom.MixedWith(top, InverseLerp(rect.min.y, rect.max.y, point.y)));
    });
}

void UiPainter::Border(const Rect& rect, float cornerRadius, float width, Color color) {
    if (!Shows(color) || rect.Size().x <= 0 || rect.Size().y <= 0) return;
    // A radius of at least the width keeps the inner edge from folding at the corners. Zero stays
    // zero, for square corners.
    TraceRoundedRect(rect, cornerRadius > 0 ? std::max(cornerRadius, width) : 0);
    StrokeOutline(width, true, color);
}

void UiPainter::Disc(Vec2 center, float radius, Color color) {
    RoundedRect({center - radius, center + radius}, radius, color);
}

void UiPainter::Ring(Vec2 center, float outerRadius, float width, Color color) {
    Arc(center, outerRadius, width, 1, color);
}

void UiPainter::Arc(Vec2 center, float outerRadius, float width, float share, Color color) {
    if (!Shows(color) || share <= 0) return;
    outline_.clear();
    const int segments = SegmentsFor(outerRadius, share);
    for (int i = 0; i <= segments; ++i) {
        // With a share of 1 the last point falls on the first, so a full ring closes although it
        // is stroked as open.
        const float angle = 2 * kPi * share * float(i) / float(segments);
        // Sine and cosine are swapped to start at the top and go clockwise: a quarter turn ends at
        // (1, 0), on the right.
        const Vec2 outward{std::sin(angle), std::cos(angle)};
        outline_.push_back({center + outward * outerRadius, outward});
    }
    StrokeOutline(std::min(width, outerRadius), false, color);
}

void UiPainter::ConvexPolygon(std::span<const Vec2> corners, Color color) {
    if (!Shows(color) || !TracePolygon(corners)) return;
    UsePlainColor(std::abs(SignedArea(corners)));
    FillOutline(0, [&](uint32_t, Vec2 point) { return MakeVertex(point, GlyphAtlas::kWhiteSpot, color); });
}

void UiPainter::Line(Vec2 from, Vec2 to, float width, Color color) {
    // Half the width goes to either side; the ends are cut flat at the two points.
    const Vec2 side = RightOf(Normalized(to - from)) * (width / 2);
    ConvexPolygon(std::array{from + side, to + side, to - side, from - side}, color);
}

void UiPainter::PicturePolygon(const Sprite& sprite, std::span<const Vec2> corners, std::span<const Vec2> uvs,
                               Color tint) {
    if (!sprite || !Shows(tint) || !TracePolygon(corners)) return;
    UseTexture(sprite);
    // Needs a texture coordinate for every corner. A corner's inner and outer vertices share it.
    FillOutline(0, [&](uint32_t i, Vec2 point) { return MakeVertex(point, uvs[i], tint); });
}

}  // namespace courier
