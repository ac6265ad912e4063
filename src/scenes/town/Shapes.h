#pragma once

#include <initializer_list>

#include "engine/core/Random.h"
#include "engine/render/MeshBuilder.h"

/// Solids with their hidden faces left out. A `foot` is the middle of a shape's lower edge or underside, and a wall's
/// outside is towards −Z.
namespace courier::Town {

/// An upright rectangle seen from −Z.
void Face(MeshBuilder& mesh, const Vec3& foot, Vec2 size, Color color);
/// The same in glass, with the sky's reflection across one corner.
void Pane(MeshBuilder& mesh, const Vec3& foot, Vec2 size);
/// A disc seen from −Z, or only its upper half.
void Roundel(MeshBuilder& mesh, const Vec3& center, float radius, Color color, int corners = 10);
void Arch(MeshBuilder& mesh, const Vec3& center, float radius, Color color);
/// A triangle seen from both sides.
void Leaf(MeshBuilder& mesh, const Vec3& a, const Vec3& b, const Vec3& c, Color color);

/// A box that sticks out of a wall from `foot`, and has no back.
void Ledge(MeshBuilder& mesh, const Vec3& foot, const Vec3& size, Color color);
/// A box that stands on `foot`, and has no underside.
void Stack(MeshBuilder& mesh, const Vec3& foot, const Vec3& size, Color color);
/// A thin rod with open ends.
void Bar(MeshBuilder& mesh, const Vec3& from, const Vec3& to, float radius, Color color, int sides = 4);
/// Turns a profile of (radius, y).
void Turn(MeshBuilder& mesh, const Vec3& foot, std::initializer_list<Vec2> profile, Color color, int sides);
/// A cone of panels in two colours by turns, seen from above and below.
void StripedCone(MeshBuilder& mesh, const Vec3& foot, Vec2 radiusAndHeight, Color first, Color second, int panels);

/// Lumps of 8, 20 and 80 faces: blooms, stones and foliage. The larger two are lighter towards the top.
void Bud(MeshBuilder& mesh, const Vec3& center, float radius, Color color);
void Lump(MeshBuilder& mesh, const Vec3& center, const Vec3& radii, Color color);
void FineLump(MeshBuilder& mesh, const Vec3& center, const Vec3& radii, Color color);

// Outlines are (x, z), clockwise as seen from above.

/// A level convex patch.
void Patch(MeshBuilder& mesh, std::span<const Vec2> outline, float y, Color color);
/// The closed strip between two outlines of equally many corners, each at a height of its own.
void Band(MeshBuilder& mesh, std::span<const Vec2> outer, float outerY, std::span<const Vec2> inner, float innerY,
          Color color);

/// The middles of `count` equal parts of a length that is centred on 0.
std::vector<float> Spread(float length, int count);
/// The same, with parts as near to `spacing` as may be.
std::vector<float> SpreadEvery(float length, float spacing);

/// A slightly lighter or darker shade.
Color Weathered(Color color, Random& random, float amount = 0.03f);

}  // namespace courier::Town
