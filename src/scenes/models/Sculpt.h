#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/render/MeshBuilder.h"

/// Rounded solids for the things that move, on top of MeshBuilder's plain ones.
namespace courier::Sculpt {

/// The sign of X on the left and on the right.
inline constexpr std::array kSides{-1.0f, 1.0f};

using Ring = std::vector<Vec3>;

/// The colour of the face that starts at point `side` of ring `band`. The first cap is band −1, and the last ring's
/// band is the other cap. A clear face is left out.
using Painter = std::function<Color(int band, int side)>;

/// Skins and caps rings of equally many points, in either order.
void Skin(MeshBuilder& mesh, const std::vector<Ring>& rings, const Painter& paint);

/// How many corners a cross-section has, and how far it is from an ellipse (0) towards a rectangle (1).
struct Section {
    int sides = 8;
    float squareness = 0;
};

/// A level cut through a Column. Its colour holds up to the next slice; the last one's is the cap's.
struct Slice {
    float y, halfWidth, halfDepth;
    Color color;
    float z = 0;
};
void Column(MeshBuilder& mesh, const std::vector<Slice>& slices, Section section);

/// An upright cut through a Hull, which runs along Z.
struct Rib {
    float z, halfWidth, bottom, top;
};
void Hull(MeshBuilder& mesh, const std::vector<Rib>& ribs, Section section, Color color);
/// The same with a stripe along the middle of its top.
void StripedHull(MeshBuilder& mesh, const std::vector<Rib>& ribs, Section section, Color color, Color stripe);

/// A point of a profile that is turned about Z. Its colour holds up to the next point.
struct Turn {
    float radius, z;
    Color color;
};
/// The profile closes on itself, or begins and ends on the axis or out of sight.
void Turned(MeshBuilder& mesh, const std::vector<Turn>& profile, int sides);

/// A pipe through points.
void Tube(MeshBuilder& mesh, const std::vector<Vec3>& path, float radius, Color color, int sides = 6);
/// A mudguard about an axle along X. The angles run from straight ahead (0) over the top (90).
void Arch(MeshBuilder& mesh, const Vec3& axle, float radius, float halfWidth, Vec2 degrees, Color color);

// Flat marks, seen from +Z.
void Spot(MeshBuilder& mesh, const Vec3& center, Vec2 radii, Color color, int sides = 8);
void Patch(MeshBuilder& mesh, const Vec3& center, Vec2 size, Color color);

/// Adds what `right` builds, and its mirror image on the left.
void BothSides(MeshBuilder& mesh, const std::function<void()>& right);

}  // namespace courier::Sculpt
