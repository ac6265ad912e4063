/*
 * Turns simple solids and flat shapes into triangles, quads and polygons in a caller's
 * MeshBuilder. The helpers share a corner order, running from −X up and over to +X for a surface
 * seen from −Z, and the reverse shows the other side. Box shapes share one open box and add the
 * side they need, while the lumps scale ready-made facets of a unit ball. Spread and SpreadEvery
 * give the positions at which callers repeat a part.
 */
#include "scenes/town/Shapes.h"

#include <array>

#include "scenes/town/Colors.h"

namespace courier::Town {
namespace {

using Facet = std::array<Vec3, 3>;

/// A ball of twenty faces: a cap of five, a belt of ten and another cap.
std::vector<Facet> CoarseBall() {
    // Even corners form the upper ring and odd ones the lower, 36° on. 0.894² + 0.447² is about 1,
    // so they lie on the unit ball. Indices past 9 come round again: corner(10) is corner(0).
    const auto corner = [](int i) {
        return DirectionOfYaw(36.0f * i) * 0.894f + Vec3(0, i % 2 == 0 ? 0.447f : -0.447f, 0);
    };
    std::vector<Facet> facets;
    for (int i = 0; i < 10; i += 2) {
        facets.push_back({kUp, corner(i), corner(i + 2)});
        facets.push_back({corner(i), corner(i + 1), corner(i + 2)});
        facets.push_back({corner(i + 1), corner(i + 3), corner(i + 2)});
        facets.push_back({-kUp, corner(i + 3), corner(i + 1)});
    }
    return facets;
}

/// Shrunk to the bulk of the coarse ball, so that one can stand in for the other.
std::vector<Facet> FineBall() {
    constexpr float kShrink = 0.91f;
    std::vector<Facet> facets;
    // Each face is split into four at the middles of its edges, and normalizing pushes those
    // middles out to the unit ball, so 20 faces become 80.
    for (const auto& [a, b, c] : CoarseBall()) {
        const Vec3 ab = Normalized(a + b), bc = Normalized(b + c), ca = Normalized(c + a);
        for (const Facet& f : {Facet{a, ab, ca}, Facet{ab, b, bc}, Facet{ca, bc, c}, Facet{ab, bc, ca}}) {
            facets.push_back({f[0] * kShrink, f[1] * kShrink, f[2] * kShrink});
        }
    }
    return facets;
}

void AddFacets(MeshBuilder& mesh, const std::vector<Facet>& facets, const Vec3& center, const Vec3& radii,
               Color color) {
    for (const auto& [a, b, c] : facets) {
        // The shade comes from the unit facet, before `radii` stretches it, so a flat lump gets
        // the same range as a tall one. A top face of the coarse ball sums to 1 + 2 × 0.447, which
        // makes it about 1.08 times as light.
        const Color shade = color.Shaded(1 + 0.04f * (a.y + b.y + c.y));
        mesh.Triangle(center + a * radii, center + b * radii, center + c * radii, shade);
    }
}

// Corners start at −X and climb over the top. The polygon closes itself from the last corner to
// the first, which gives Arch its straight lower edge.
void Fan(MeshBuilder& mesh, const Vec3& center, float radius, float step, int corners, Color color) {
    std::vector<Vec3> points;
    for (int i = 0; i < corners; ++i)
        points.push_back(center + Vec3(-std::cos(i * step), std::sin(i * step), 0) * radius);
    mesh.Polygon(points, color);
}

/// The front, both ends and the top of a box.
void OpenBox(MeshBuilder& mesh, const Vec3& l, const Vec3& h, Color color) {
    // `l` is the corner with the lowest coordinates and `h` the one with the highest, so the front
    // lies at l.z.
    mesh.Quad(l, {l.x, h.y, l.z}, {h.x, h.y, l.z}, {h.x, l.y, l.z}, color);
    mesh.Quad({l.x, l.y, h.z}, {l.x, h.y, h.z}, {l.x, h.y, l.z}, l, color);
    mesh.Quad({h.x, l.y, l.z}, {h.x, h.y, l.z}, h, {h.x, l.y, h.z}, color);
    mesh.Floor({Flat(l), Flat(h)}, h.y, color);
}

}  // namespace

void Face(MeshBuilder& mesh, const Vec3& foot, Vec2 size, Color color) {
    const Vec3 half(size.x / 2, 0, 0), up(0, size.y, 0);
    mesh.Quad(foot - half, foot - half + up, foot + half + up, foot + half, color);
}

void Pane(MeshBuilder& mesh, const Vec3& foot, Vec2 size) {
    const Vec3 half(size.x / 2, 0, 0), up(0, size.y, 0);
    // Both triangles share the diagonal from the lower −X corner to the upper +X one; the sky
    // takes the part above it.
    mesh.Triangle(foot - half, foot - half + up, foot + half + up, kSkyInGlass);
    mesh.Triangle(foot - half, foot + half + up, foot + half, kGlass);
}

void Roundel(MeshBuilder& mesh, const Vec3& center, float radius, Color color, int corners) {
    Fan(mesh, center, radius, 2 * kPi / corners, corners, color);
}

void Arch(MeshBuilder& mesh, const Vec3& center, float radius, Color color) {
    // Six corners at steps of 36° run from 0° to 180°.
    Fan(mesh, center, radius, kPi / 5, 6, color);
}

void Leaf(MeshBuilder& mesh, const Vec3& a, const Vec3& b, const Vec3& c, Color color) {
    mesh.Triangle(a, b, c, color);
    mesh.Triangle(a, c, b, color);
}

void Ledge(MeshBuilder& mesh, const Vec3& foot, const Vec3& size, Color color) {
    // The back lies at foot.z and the box reaches size.z towards −Z. The underside is added
    // because a ledge is often above the eye.
    const Vec3 l = foot - Vec3(size.x / 2, 0, size.z), h = l + size;
    OpenBox(mesh, l, h, color);
    mesh.Quad(l, {h.x, l.y, l.z}, {h.x, l.y, h.z}, {l.x, l.y, h.z}, color);
}

void Stack(MeshBuilder& mesh, const Vec3& foot, const Vec3& size, Color color) {
    const Vec3 l = foot - Vec3(size.x / 2, 0, size.z / 2), h = l + size;
    OpenBox(mesh, l, h, color);
    mesh.Quad({h.x, l.y, h.z}, h, {l.x, h.y, h.z}, {l.x, l.y, h.z}, color);
}

void Bar(MeshBuilder& mesh, const Vec3& from, const Vec3& to, float radius, Color color, int sides) {
    const Vec3 axis = Normalized(to - from);
    // The cross product vanishes when both vectors are parallel, so a nearly upright bar takes
    // kRight as its helper instead of kUp.
    const Vec3 u = Normalized(glm::cross(axis, std::abs(axis.y) < 0.9f ? kUp : kRight)), v = glm::cross(axis, u);
    const auto rim = [&](int i) {
        // The half step turns flat sides, not edges, towards u and v. With four sides these lie at
        // 0.71 of `radius` from the axis.
        const float angle = 2 * kPi * (i + 0.5f) / sides;
        return (u * std::cos(angle) + v * std::sin(angle)) * radius;
    };
    for (int i = 0; i < sides; ++i) mesh.Quad(from + rim(i), from + rim(i + 1), to + rim(i + 1), to + rim(i), color);
}

void Turn(MeshBuilder& mesh, const Vec3& foot, std::initializer_list<Vec2> profile, Color color, int sides) {
    mesh.Lathe(foot, profile, color, sides);
}

void StripedCone(MeshBuilder& mesh, const Vec3& foot, Vec2 radiusAndHeight, Color first, Color second, int panels) {
    const auto rim = [&](int i) { return foot + DirectionOfYaw(360.0f * i / panels) * radiusAndHeight.x; };
    for (int i = 0; i < panels; ++i) {
        // Colours go by even and odd, so an even number of panels is needed for them to alternate
        // across the seam as well.
        Leaf(mesh, foot + kUp * radiusAndHeight.y, rim(i), rim(i + 1), i % 2 == 0 ? first : second);
    }
}

void Bud(MeshBuilder& mesh, const Vec3& center, float radius, Color color) {
    // kForward is repeated at the end so that rim[i + 1] closes the ring.
    const Vec3 rim[] = {kForward, kRight, -kForward, -kRight, kForward};
    for (int i = 0; i < 4; ++i) {
        const Vec3 a = center + rim[i] * radius, b = center + rim[i + 1] * radius;
        mesh.Triangle(center + kUp * radius * 0.8f, a, b, color);
        // Swapping a and b keeps the lower faces turned outwards.
        mesh.Triangle(center - kUp * radius * 0.8f, b, a, color);
    }
}

void Lump(MeshBuilder& mesh, const Vec3& center, const Vec3& radii, Color color) {
    static const std::vector<Facet> kBall = CoarseBall();
    AddFacets(mesh, kBall, center, radii, color);
}

void FineLump(MeshBuilder& mesh, const Vec3& center, const Vec3& radii, Color color) {
    static const std::vector<Facet> kBall = FineBall();
    AddFacets(mesh, kBall, center, radii, color);
}

void Patch(MeshBuilder& mesh, std::span<const Vec2> outline, float y, Color color) {
    std::vector<Vec3> corners;
    for (Vec2 point : outline) corners.push_back(AtHeight(point, y));
    mesh.Polygon(corners, color);
}

void Band(MeshBuilder& mesh, std::span<const Vec2> outer, float outerY, std::span<const Vec2> inner, float innerY,
          Color color) {
    // The count comes from `outer` alone, so `inner` must have as many corners, and corner i of
    // one should lie beside corner i of the other.
    for (size_t i = 0; i < outer.size(); ++i) {
        const size_t next = (i + 1) % outer.size();
        mesh.Quad(AtHeight(outer[i], outerY), AtHeight(outer[next], outerY), AtHeight(inner[next], innerY),
                  AtHeight(inner[i], innerY), color);
    }
}

std::vector<float> Spread(float length, int count) {
    std::vector<float> middles;
    // A length of 9 in 3 parts gives −3, 0 and 3. A count of 0 gives an empty list.
    for (int i = 0; i < count; ++i) middles.push_back(length * ((i + 0.5f) / count - 0.5f));
    return middles;
}

std::vector<float> SpreadEvery(float length, float spacing) {
    // At least one part comes back, so callers may divide by the list's size to get a part's true
    // width: 7 at a spacing of 2.4 gives 3 parts of 2.33.
    return Spread(length, std::max(1, RoundToInt(length / spacing)));
}

Color Weathered(Color color, Random& random, float amount) {
    return color.Shaded(random.Range(1 - amount, 1 + amount));
}

}  // namespace courier::Town
