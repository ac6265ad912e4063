#pragma once

#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

namespace courier {

/// Builds a flat-shaded mesh from simple solids. Sizes are whole extents.
class MeshBuilder {
public:
    /// Places what is added while it lives: `auto placed = builder.Place(position, rotation);`. Placements nest.
    class Placement {
    public:
        Placement(MeshBuilder& builder, const Mat4& matrix);
        Placement(const Placement&) = delete;
        ~Placement();

    private:
        MeshBuilder& builder_;
        Mat4 outer_;
    };

    /// A negative scale mirrors, and faces still point outwards.
    [[nodiscard]] Placement Place(const Vec3& position, const Quat& rotation = kNoRotation,
                                  const Vec3& scale = Vec3(1));

    /// Corners run clockwise as seen from the front.
    void Triangle(const Vec3& a, const Vec3& b, const Vec3& c, Color color);
    void Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, Color color);
    /// Convex and flat.
    void Polygon(std::span<const Vec3> corners, Color color);
    /// A level rectangle that faces up; `area` is in (x, z).
    void Floor(const Rect& area, float y, Color color);
    /// An upright rectangle seen from −Z, showing the part `uv` of the material's picture.
    void Panel(const Vec3& center, Vec2 size, Color color, const Rect& uv = {{0, 0}, {1, 1}});

    void Box(const Vec3& center, const Vec3& size, Color color);
    /// A box with its edges cut off by `bevel`.
    void BeveledBox(const Vec3& center, const Vec3& size, float bevel, Color color);
    /// A box whose top (x, z) differs in size from its bottom and may be shifted: roofs, cabins, wedges.
    void TaperedBox(const Vec3& bottomCenter, Vec2 bottomSize, Vec2 topSize, float height, Color color,
                    Vec2 topShift = Vec2(0));
    /// A capped cylinder or cone between two points.
    void Rod(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, Color color, int sides = 8);
    void Ball(const Vec3& center, const Vec3& radii, Color color, int sides = 8, int rings = 5);
    /// Turns a profile of (radius, y), listed from the bottom up, about the vertical through `center`.
    /// The ends are open unless their radius is 0.
    void Lathe(const Vec3& center, std::span<const Vec2> profile, Color color, int sides = 12);
    /// A side view of (z, y) points, in either order and not necessarily convex, extruded along X about `center`.
    void Extrude(const Vec3& center, std::span<const Vec2> outline, float width, Color color);
    /// Skins rings of equally many points, in either order, and caps both ends.
    void Loft(std::span<const std::vector<Vec3>> rings, Color color);
    void Append(const Mesh& mesh);

    bool IsEmpty() const { return mesh_.indices.empty(); }
    /// Hands the mesh over and starts a new one.
    MeshPtr Finish();

private:
    void SetPlacement(const Mat4& placement);
    /// Adds one flat-shaded face's corners, and returns the index of the first.
    uint32_t AddCorners(std::span<const Vec3> corners, Color color);
    void AddUvs(size_t firstCorner, std::span<const Vec2> uvs);
    /// Leaves out a triangle that has no area.
    void Connect(uint32_t a, uint32_t b, uint32_t c);
    /// Flat, but not necessarily convex.
    void Cap(std::span<const Vec3> corners, Color color);

    Mesh mesh_;
    Mat4 placement_{1};
    bool mirrored_ = false;
};

}  // namespace courier
