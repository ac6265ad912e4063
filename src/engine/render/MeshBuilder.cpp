/*
 * Gathers coloured faces into one Mesh, putting each corner through the current placement as it is
 * added. The simple shapes end in Polygon, which stores corners with one common normal through
 * AddCorners and joins them with Connect; Cap does so for outlines that need not be convex. A
 * Placement multiplies onto the one around it and restores that when destroyed, so nested ones
 * must end in reverse order. Finish hands over the mesh and leaves the builder empty, with its
 * placement unchanged.
 */
#include "engine/render/MeshBuilder.h"

#include <array>
#include <numeric>
#include <utility>

namespace courier {
namespace {

/// The polygon's normal, as long as twice its area. It also serves for one that is not quite flat.
Vec3 AreaVector(std::span<const Vec3> corners) {
    Vec3 sum(0);
    // Triangles that a hollow corner turns the wrong way count negatively, so the sum also holds
    // for outlines that are not convex. A unit square gives length 2.
    for (size_t i = 2; i < corners.size(); ++i) sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum;
}

/// Faces a millimetre across are too small for Normalized.
Vec3 UnitOrUp(const Vec3& v) {
    const float length = glm::length(v);
    return length > 0 ? v / length : kUp;
}

/// Whether the corner at `at` of what is `left` of a polygon can be cut off without covering any other corner.
bool IsEar(std::span<const Vec3> corners, const std::vector<uint32_t>& left, size_t at, const Vec3& normal) {
    const Vec3& a = corners[left[(at + left.size() - 1) % left.size()]];
    const Vec3& b = corners[left[at]];
    const Vec3& c = corners[left[(at + 1) % left.size()]];
    const auto turn = [&](const Vec3& from, const Vec3& to, const Vec3& p) {
        return glm::dot(glm::cross(to - from, p - from), normal);
    };
    // A corner on a straight line passes too, and Connect then drops its flat triangle.
    return turn(a, b, c) >= 0 && std::ranges::none_of(left, [&](uint32_t other) {
               const Vec3& p = corners[other];
               // Compared by position and not by index, so that a point occurring twice in the
               // outline does not block its own ear.
               return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
           });
}

}  // namespace

MeshBuilder::Placement::Placement(MeshBuilder& builder, const Mat4& matrix)
    : builder_(builder), outer_(builder.placement_) {
    builder_.SetPlacement(outer_ * matrix);
}

MeshBuilder::Placement::~Placement() {
    builder_.SetPlacement(outer_);
}

MeshBuilder::Placement MeshBuilder::Place(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    return {*this, Compose(position, rotation, scale)};
}

void MeshBuilder::Triangle(const Vec3& a, const Vec3& b, const Vec3& c, Color color) {
    Polygon(std::array{a, b, c}, color);
}

void MeshBuilder::Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, Color color) {
    Polygon(std::array{a, b, c, d}, color);
}

void MeshBuilder::Polygon(std::span<const Vec3> corners, Color color) {
    const uint32_t first = AddCorners(corners, color);
    // A fan from the first corner, which covers the shape properly only if it is convex; five
    // corners give three triangles.
    for (uint32_t i = 2; i < corners.size(); ++i) Connect(first, first + i - 1, first + i);
}

void MeshBuilder::Floor(const Rect& area, float y, Color color) {
    // Sorted, because a rectangle with swapped corners could otherwise make the floor face down.
    const Vec2 low = glm::min(area.min, area.max), high = glm::max(area.min, area.max);
    Quad({low.x, y, low.y}, {low.x, y, high.y}, {high.x, y, high.y}, {high.x, y, low.y}, color);
}

void MeshBuilder::Panel(const Vec3& center, Vec2 size, Color color, const Rect& uv) {
    const Vec3 right(size.x / 2, 0, 0), up(0, size.y / 2, 0);
    Quad(center - right - up, center - right + up, center + right + up, center + right - up, color);
    // Runs from the bottom left corner clockwise; the bottom takes max.y because texture rows
    // count from the top.
    const std::array uvs{Vec2(uv.min.x, uv.max.y), uv.min, Vec2(uv.max.x, uv.min.y), uv.max};
    AddUvs(mesh_.vertices.size() - uvs.size(), uvs);
}

void MeshBuilder::Append(const Mesh& mesh) {
    const auto first = uint32_t(mesh_.vertices.size());
    // The inverse transpose keeps normals upright on their faces under uneven scaling.
    const glm::mat3 toNormal = glm::transpose(glm::inverse(glm::mat3(placement_)));
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        mesh_.vertices.push_back(
            {placement_ * Vec4(vertex.position, 1), UnitOrUp(toNormal * vertex.normal.Unpacked()), vertex.color});
    }
    if (!mesh.uvs.empty()) AddUvs(first, mesh.uvs);
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Connect(first + mesh.indices[i], first + mesh.indices[i + 1], first + mesh.indices[i + 2]);
    }
}

MeshPtr MeshBuilder::Finish() {
    // Starts from a real corner, or the box of a mesh far from the origin would stretch back to
    // it.
    if (!mesh_.vertices.empty()) mesh_.lowest = mesh_.highest = mesh_.vertices.front().position;
    for (const Mesh::Vertex& vertex : mesh_.vertices) {
        mesh_.lowest = glm::min(mesh_.lowest, vertex.position);
        mesh_.highest = glm::max(mesh_.highest, vertex.position);
    }
    mesh_.vertices.shrink_to_fit();
    mesh_.indices.shrink_to_fit();
    return std::make_shared<Mesh>(std::exchange(mesh_, {}));
}

void MeshBuilder::SetPlacement(const Mat4& placement) {
    placement_ = placement;
    // A negative determinant means that the placement mirrors, which reverses the order in which
    // corners run.
    mirrored_ = glm::determinant(glm::mat3(placement)) < 0;
}

uint32_t MeshBuilder::AddCorners(std::span<const Vec3> corners, Color color) {
    const auto first = uint32_t(mesh_.vertices.size());
    const Vec3 area = AreaVector(corners);
    const Vec3 x = placement_[0], y = placement_[1], z = placement_[2];
    // Transforms the area through the placement's columns, with no inverse, so an axis scaled to
    // zero does no harm. Doubling x doubles an area that faces up. Mirroring flips the result,
    // which the next line undoes.
    const Vec3 placedArea = glm::cross(y, z) * area.x + glm::cross(z, x) * area.y + glm::cross(x, y) * area.z;
    const Mesh::Normal normal = UnitOrUp(mirrored_ ? -placedArea : placedArea);
    const uint32_t packed = color.Packed();
    for (const Vec3& corner : corners) mesh_.vertices.push_back({placement_ * Vec4(corner, 1), normal, packed});
    return first;
}

void MeshBuilder::AddUvs(size_t firstCorner, std::span<const Vec2> uvs) {
    // Earlier corners without coordinates get (0, 0), which keeps the list aligned with the
    // vertices.
    mesh_.uvs.resize(firstCorner, Vec2(0));
    mesh_.uvs.insert(mesh_.uvs.end(), uvs.begin(), uvs.end());
}

void MeshBuilder::Connect(uint32_t a, uint32_t b, uint32_t c) {
    const Vec3& origin = mesh_.vertices[a].position;
    // Faces without area are left out, but their corners stay, so indices already handed out
    // remain valid.
    if (glm::cross(mesh_.vertices[b].position - origin, mesh_.vertices[c].position - origin) == Vec3(0)) return;
    // Restores the clockwise front that mirroring turned round.
    if (mirrored_) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshBuilder::Cap(std::span<const Vec3> corners, Color color) {
    // Taken before placement, since IsEar tests the unplaced corners against it.
    const Vec3 normal = AreaVector(corners);
    if (normal == Vec3(0)) return;
    const uint32_t first = AddCorners(corners, color);
    std::vector<uint32_t> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    while (left.size() >= 3) {
        // If no corner passes, the search stops at the last one and cuts that, so every round
        // removes a corner and the loop ends. Six corners take four rounds.
        size_t ear = 0;
        while (ear + 1 < left.size() && !IsEar(corners, left, ear, normal)) ++ear;
        Connect(first + left[(ear + left.size() - 1) % left.size()], first + left[ear],
                first + left[(ear + 1) % left.size()]);
        left.erase(left.begin() + ptrdiff_t(ear));
    }
}

}  // namespace courier
