/*
 * Breaks each solid down into flat faces. Box goes through TaperedBox; BeveledBox, Rod and Extrude
 * build rings of corners for Loft; Ball is a scaled Lathe. Loft finds out for itself which way its
 * rings face, so its callers may list them in either order, whereas TaperedBox and Lathe have to
 * get the winding right themselves. Corners that coincide are normal here, because triangles
 * without area are left out further down.
 */
#include <array>

#include "engine/render/MeshBuilder.h"

namespace courier {
namespace {

using Ring = std::vector<Vec3>;

/// A level rectangle's corners, clockwise from above.
std::array<Vec3, 4> LevelCorners(const Vec3& center, Vec2 size) {
    // Signs are dropped because a single negative extent would turn the corners anticlockwise, and
    // the faces inwards.
    const Vec3 x(std::abs(size.x) / 2, 0, 0), z(0, 0, std::abs(size.y) / 2);
    return {center - x - z, center - x + z, center + x + z, center + x - z};
}

/// A level rectangle with its corners cut off.
Ring CutCorners(const Vec3& center, Vec2 half, float cut) {
    // There are eight points even when `cut` is 0. They then coincide in pairs, the first with the
    // last, so the ring still matches an eight-sided one in Loft.
    const Vec2 inner = half - cut;
    Ring ring;
    for (const Vec2 point :
         {Vec2(-half.x, -inner.y), Vec2(-half.x, inner.y), Vec2(-inner.x, half.y), Vec2(inner.x, half.y),
          Vec2(half.x, inner.y), Vec2(half.x, -inner.y), Vec2(inner.x, -half.y), Vec2(-inner.x, -half.y)}) {
        ring.push_back(center + AtHeight(point));
    }
    return ring;
}

/// Six times the volume within the skin of these rings; negative if it would be inside out.
float SkinVolume(std::span<const Ring> rings) {
    // Each triangle of the skin spans a tetrahedron with this point, and the signed volumes add up
    // to the whole. The sides are split along the same diagonal, from [r - 1][i] to [r][next].
    const Vec3 origin = rings.front().front();
    const auto wedge = [&](const Vec3& a, const Vec3& b, const Vec3& c) {
        return glm::dot(a - origin, glm::cross(b - origin, c - origin));
    };
    const size_t count = rings.front().size();
    float volume = 0;
    for (size_t i = 0; i < count; ++i) {
        const size_t next = (i + 1) % count;
        for (size_t r = 1; r < rings.size(); ++r) {
            volume += wedge(rings[r - 1][i], rings[r - 1][next], rings[r][next]) +
                      wedge(rings[r - 1][i], rings[r][next], rings[r][i]);
        }
        // Only the last ring needs closing. The origin is a corner of the first, so tetrahedra
        // over that flat end have no volume.
        volume += wedge(rings.back().front(), rings.back()[i], rings.back()[next]);
    }
    return volume;
}

}  // namespace

void MeshBuilder::Box(const Vec3& center, const Vec3& size, Color color) {
    const float height = std::abs(size.y);
    TaperedBox(center - kUp * (height / 2), Flat(size), Flat(size), height, color);
}

void MeshBuilder::BeveledBox(const Vec3& center, const Vec3& size, float bevel, Color color) {
    const Vec3 half = glm::abs(size) / 2.0f;
    // A larger bevel would make the rings cross over. For a size of (2, 2, 2) and a bevel of 0.25,
    // the ends are 1.5 wide at y ±1 and the shoulders 2 wide at y ±0.75.
    bevel = std::min({bevel, half.x, half.y, half.z});
    const Vec3 end = kUp * half.y, shoulder = kUp * (half.y - bevel);
    const std::array rings{
        CutCorners(center - end, Flat(half) - bevel, 0), CutCorners(center - shoulder, Flat(half), bevel),
        CutCorners(center + shoulder, Flat(half), bevel), CutCorners(center + end, Flat(half) - bevel, 0)};
    Loft(rings, color);
}

void MeshBuilder::TaperedBox(const Vec3& bottomCenter, Vec2 bottomSize, Vec2 topSize, float height, Color color,
                             Vec2 topShift) {
    auto bottom = LevelCorners(bottomCenter, bottomSize);
    auto top = LevelCorners(bottomCenter + AtHeight(topShift, height), topSize);
    // With a negative height the "top" lies below, so the two trade places to keep the sides and
    // both ends facing outwards.
    if (height < 0) std::swap(bottom, top);
    for (size_t i = 0; i < 4; ++i) Quad(bottom[i], bottom[(i + 1) % 4], top[(i + 1) % 4], top[i], color);
    Polygon(top, color);
    // Listed backwards, since this face is seen from below.
    Quad(bottom[3], bottom[2], bottom[1], bottom[0], color);
}

void MeshBuilder::Rod(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, Color color, int sides) {
    const Vec3 along = Normalized(to - from);
    if (along == Vec3(0)) return;
    // Any vector square to the rod will do. A rod along Z needs another helper, as the cross
    // product with a parallel one is zero and cannot be normalised.
    const Vec3 across = glm::normalize(glm::cross(along, std::abs(along.z) < 0.99f ? kForward : kUp));
    const Vec3 beside = glm::cross(across, along);
    std::array<Ring, 2> rings;
    for (int i = 0; i < sides; ++i) {
        // The half step puts flat sides, not edges, towards the axes: four sides have their
        // corners at 45, 135, 225 and 315 degrees.
        const Vec3 turn = DirectionOfYaw(360 * (float(i) + 0.5f) / float(sides));
        const Vec3 outwards = across * turn.x + beside * turn.z;
        rings[0].push_back(from + outwards * fromRadius);
        rings[1].push_back(to + outwards * toRadius);
    }
    Loft(rings, color);
}

void MeshBuilder::Ball(const Vec3& center, const Vec3& radii, Color color, int sides, int rings) {
    // The poles are written out instead of computed, because the sine of a rounded pi is not quite
    // 0 and would leave pinholes. Five rings give four points between them, at 36, 72, 108 and 144
    // degrees.
    std::vector<Vec2> profile{{0, -1}};
    for (int i = 1; i < rings; ++i) {
        const float angle = kPi * float(i) / float(rings);
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    profile.emplace_back(0, 1);
    // Must stay a named variable: the scaling holds only while it lives, and Lathe has to run
    // within that time.
    const auto placed = Place(center, kNoRotation, radii);
    Lathe(Vec3(0), profile, color, sides);
}

void MeshBuilder::Lathe(const Vec3& center, std::span<const Vec2> profile, Color color, int sides) {
    // The remainder makes the last side end on exactly the direction where the first began, so the
    // seam closes without a crack.
    const auto outwards = [&](int side) { return DirectionOfYaw(360 * (float(side % sides) + 0.5f) / float(sides)); };
    const auto at = [&](Vec2 point, const Vec3& direction) { return center + direction * point.x + kUp * point.y; };
    for (int side = 0; side < sides; ++side) {
        const Vec3 one = outwards(side), next = outwards(side + 1);
        for (size_t i = 1; i < profile.size(); ++i) {
            // Faces outwards only because the profile runs upwards. Unlike Loft, nothing here
            // checks or turns it.
            Quad(at(profile[i - 1], one), at(profile[i - 1], next), at(profile[i], next), at(profile[i], one), color);
        }
    }
}

void MeshBuilder::Extrude(const Vec3& center, std::span<const Vec2> outline, float width, Color color) {
    std::array<Ring, 2> rings;
    for (const Vec2 point : outline) {
        rings[0].push_back(center + Vec3(-width / 2, point.y, point.x));
        rings[1].push_back(center + Vec3(width / 2, point.y, point.x));
    }
    Loft(rings, color);
}

void MeshBuilder::Loft(std::span<const Ring> rings, Color color) {
    // Comes first because SkinVolume reads the first ring. Later rings are indexed by the first
    // one's count, so none may be shorter.
    if (rings.size() < 2 || rings.front().size() < 3) return;
    std::vector<Ring> ordered(rings.begin(), rings.end());
    // Reversing the order of the rings, not of their points, turns every side face over and swaps
    // the two ends with it.
    if (SkinVolume(ordered) < 0) std::ranges::reverse(ordered);

    const size_t count = ordered.front().size();
    for (size_t r = 1; r < ordered.size(); ++r) {
        for (size_t i = 0; i < count; ++i) {
            const size_t next = (i + 1) % count;
            Quad(ordered[r - 1][i], ordered[r - 1][next], ordered[r][next], ordered[r][i], color);
        }
    }
    // The first end looks away from the last, so its corners run the other way. This has to wait
    // until the sides are built, as they pair corners by index.
    std::ranges::reverse(ordered.front());
    for (Ring* end : {&ordered.front(), &ordered.back()}) {
        // Takes out repeated neighbours, then a last corner equal to the first: A B B C C D D A
        // becomes A B C D A, then A B C D. The tip of a cone shrinks to one point.
        end->erase(std::unique(end->begin(), end->end()), end->end());
        if (end->size() > 1 && end->front() == end->back()) end->pop_back();
        Cap(*end, color);
    }
}

}  // namespace courier
