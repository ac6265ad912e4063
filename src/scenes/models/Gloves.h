#pragma once

#include "engine/render/Mesh.h"

namespace courier {

/// The courier's gloved hand closed round something.
struct Glove {
    MeshPtr mesh;  ///< About the wrist, with the axes of the thing it holds.
    Vec3 wrist;    ///< In the space of the thing it holds.
};

// `side` is −1 for the left hand and 1 for the right.

/// Round a grip that runs along X.
Glove GloveOnGrip(float side);
/// Against the side of a parcel.
Glove GloveOnParcel(float side);
/// The left hand behind a phone of that size, with only thumb and fingertips showing beside it.
Glove GloveOnPhone(const Vec3& phoneSize);

}  // namespace courier
