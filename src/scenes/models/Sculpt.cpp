/*
 * Turns lists of cross-sections into solids and adds them to a MeshBuilder. The shape functions
 * lay out rings with Outline, Circle or a section of their own and hand them to Skin, with a
 * painter that picks a colour for each face. Skin finds out from the signed volume which way the
 * rings run, so they may be listed from either end. Spot and Patch need no rings and add one flat
 * face. BothSides runs a builder twice under a mirroring placement.
 */
#include "scenes/models/Sculpt.h"

namespace courier::Sculpt {
namespace {

bool IsSamePoint(const Vec3& a, const Vec3& b) {
    return LengthSquared(a - b) < 1e-10f;
}

/// Six times the volume within the rings: negative when they are listed inside out.
float SignedVolume(const std::vector<Ring>& rings) {
    // Six times the signed volume of the tetrahedron between the origin and a triangle. Over a
    // closed surface the origin's share cancels out, so the solid may lie anywhere.
    const auto cone = [](const Vec3& a, const Vec3& b, const Vec3& c) { return glm::dot(a, glm::cross(b, c)); };
    const Ring &first = rings.front(), &last = rings.back();
    float volume = 0;
    for (size_t i = 0; i < first.size(); ++i) {
        const size_t j = (i + 1) % first.size();
        // The caps are fans around corner 0. The first runs the other way round because it faces
        // away from the last.
        volume += cone(first[0], first[j], first[i]) + cone(last[0], last[i], last[j]);
        for (size_t band = 0; band + 1 < rings.size(); ++band) {
            const Ring &from = rings[band], &to = rings[band + 1];
            volume += cone(from[i], from[j], to[j]) + cone(from[i], to[j], to[i]);
        }
    }
    return volume;
}

/// Corners that have run together count once, so a quad may come out as a triangle or as nothing.
void AddFace(MeshBuilder& mesh, Ring& corners, bool reversed, Color color) {
    if (color.a == 0) return;
    corners.erase(std::unique(corners.begin(), corners.end(), IsSamePoint), corners.end());
    // std::unique compares neighbours only, so the last corner is checked against the first here.
    // A ring shrunk to a point has one corner left, which is its own front and back, and this
    // empties the list.
    if (IsSamePoint(corners.front(), corners.back())) corners.pop_back();
    if (reversed) std::ranges::reverse(corners);
    if (corners.size() == 4) {
        mesh.Quad(corners[0], corners[1], corners[2], corners[3], color);
    } else if (corners.size() >= 3) {
        mesh.Polygon(corners, color);
    }
}

/// The corners of a cross-section within −1..1. The last face, from the last corner to the first, lies flat at y = 1.
std::vector<Vec2> Outline(Section section) {
    const auto squared = [&](float v) { return std::copysign(std::pow(std::abs(v), 1 - section.squareness), v); };
    std::vector<Vec2> corners;
    Vec2 extent(0);
    for (int i = 0; i < section.sides; ++i) {
        const float angle = 2 * kPi * (i + 0.5f) / section.sides;
        const float cosine = std::cos(angle);
        // With 6 sides the second corner lies at 90°, where rounding leaves a cosine that is tiny
        // but not 0. A small exponent would blow it up, so it is set to 0.
        corners.emplace_back(squared(std::sin(angle)), std::abs(cosine) < 1e-4f ? 0 : squared(cosine));
        extent = glm::max(extent, glm::abs(corners.back()));
    }
    // With 8 sides the top corners stand at cos 22.5° ≈ 0.92 before this. Dividing by the extent
    // brings them to 1, so a solid reaches the widths and heights it is given.
    for (Vec2& corner : corners) corner /= extent;
    return corners;
}

Ring Circle(const Vec3& center, const Quat& facing, Vec2 radii, int sides) {
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * kPi * (i + 0.5f) / sides;
        ring.push_back(center + facing * Vec3(radii * Vec2(std::cos(angle), std::sin(angle)), 0));
    }
    return ring;
}

}  // namespace

void Skin(MeshBuilder& mesh, const std::vector<Ring>& rings, const Painter& paint) {
    const bool insideOut = SignedVolume(rings) < 0;
    const int bands = int(rings.size()) - 1, sides = int(rings[0].size());
    Ring face;
    for (int band = 0; band < bands; ++band) {
        for (int i = 0; i < sides; ++i) {
            const int j = (i + 1) % sides;
            // AddFace edits the corners in place, so each face starts from a fresh copy.
            face = {rings[band][i], rings[band][j], rings[band + 1][j], rings[band + 1][i]};
            AddFace(mesh, face, insideOut, paint(band, i));
        }
    }
    AddFace(mesh, face = rings.front(), !insideOut, paint(-1, 0));
    AddFace(mesh, face = rings.back(), insideOut, paint(bands, 0));
}

void Column(MeshBuilder& mesh, const std::vector<Slice>& slices, Section section) {
    const std::vector<Vec2> outline = Outline(section);
    std::vector<Ring> rings;
    for (const Slice& slice : slices) {
        Ring& ring = rings.emplace_back();
        for (Vec2 p : outline) ring.emplace_back(p.x * slice.halfWidth, slice.y, slice.z + p.y * slice.halfDepth);
    }
    Skin(mesh, rings, [&](int band, int) { return slices[std::max(band, 0)].color; });
}

void Hull(MeshBuilder& mesh, const std::vector<Rib>& ribs, Section section, Color color) {
    StripedHull(mesh, ribs, section, color, color);
}

void StripedHull(MeshBuilder& mesh, const std::vector<Rib>& ribs, Section section, Color color, Color stripe) {
    const std::vector<Vec2> outline = Outline(section);
    std::vector<Ring> rings;
    for (const Rib& rib : ribs) {
        Ring& ring = rings.emplace_back();
        for (Vec2 p : outline) ring.emplace_back(p.x * rib.halfWidth, Lerp(rib.bottom, rib.top, (p.y + 1) / 2), rib.z);
    }
    // Outline puts the flat top face last. The caps are painted as side 0 and keep the main
    // colour.
    Skin(mesh, rings, [&](int, int side) { return side == section.sides - 1 ? stripe : color; });
}

void Turned(MeshBuilder& mesh, const std::vector<Turn>& profile, int sides) {
    std::vector<Ring> rings;
    for (const Turn& turn : profile) rings.push_back(Circle({0, 0, turn.z}, kNoRotation, Vec2(turn.radius), sides));
    // Both caps stay open, which is why the last point's colour is never used.
    Skin(mesh, rings,
         [&](int band, int) { return band < 0 || band + 1 == int(profile.size()) ? kClear : profile[band].color; });
}

void Tube(MeshBuilder& mesh, const std::vector<Vec3>& path, float radius, Color color, int sides) {
    std::vector<Ring> rings;
    Quat facing = kNoRotation;
    for (size_t i = 0; i < path.size(); ++i) {
        // An end has one neighbour, so the missing direction is zero and the other decides alone.
        // In between, the ring faces halfway between the two.
        const Vec3 arriving = i > 0 ? Normalized(path[i] - path[i - 1]) : Vec3(0);
        const Vec3 leaving = i + 1 < path.size() ? Normalized(path[i + 1] - path[i]) : Vec3(0);
        // Each ring is the last one turned as little as possible, so that the pipe does not twist.
        facing = FromToRotation(facing * kForward, Normalized(arriving + leaving)) * facing;
        rings.push_back(Circle(path[i], facing, Vec2(radius), sides));
    }
    Skin(mesh, rings, [&](int, int) { return color; });
}

void Arch(MeshBuilder& mesh, const Vec3& axle, float radius, float halfWidth, Vec2 degrees, Color color) {
    constexpr float kStepDegrees = 18;
    // Across the guard and out from the axle, in half widths.
    const std::array<Vec2, 6> section{{{-1, -0.6f}, {-0.85f, 0}, {-0.4f, 0.3f}, {0.4f, 0.3f}, {0.85f, 0}, {1, -0.6f}}};
    // Rounded up so that no step exceeds 18°: from 60 to 165 gives 105 / 18 = 5.8, so 6 steps of
    // 17.5° and 7 rings. The range must not be empty, as the loop divides by `steps`.
    const int steps = int(std::ceil((degrees.y - degrees.x) / kStepDegrees));
    std::vector<Ring> rings;
    for (int i = 0; i <= steps; ++i) {
        const Vec3 out = AngleAxis(-Lerp(degrees.x, degrees.y, float(i) / steps), kRight) * kForward;
        const float size = halfWidth * (i == 0 || i == steps ? 0.7f : 1);
        Ring& ring = rings.emplace_back();
        for (Vec2 p : section) ring.push_back(axle + kRight * (p.x * size) + out * (radius + p.y * size));
    }
    Skin(mesh, rings, [&](int, int) { return color; });
}

void Spot(MeshBuilder& mesh, const Vec3& center, Vec2 radii, Color color, int sides) {
    mesh.Polygon(Circle(center, kNoRotation, radii, sides), color);
}

void Patch(MeshBuilder& mesh, const Vec3& center, Vec2 size, Color color) {
    const Vec3 across(size.x / 2, 0, 0), up(0, size.y / 2, 0);
    mesh.Quad(center - across - up, center + across - up, center + across + up, center - across + up, color);
}

void BothSides(MeshBuilder& mesh, const std::function<void()>& right) {
    // `right` runs twice, left side first, so it must build the same thing each time. It has to
    // draw into this same `mesh`, the only one that is mirrored.
    for (float side : kSides) {
        const auto mirrored = mesh.Place(Vec3(0), kNoRotation, {side, 1, 1});
        right();
    }
}

}  // namespace courier::Sculpt
