#pragma once

#include "engine/core/Node.h"

namespace courier {

inline const Vec3 kParcelSize{0.34f, 0.2f, 0.28f};

/// A take-away box tied with a ribbon, as a new child of `parent` with its origin at its centre.
Node& BuildParcel(Node& parent, const Vec3& localPosition = Vec3(0));

/// The courier's two hands holding a parcel, low in the view of a first-person camera at `eye`. Starts hidden.
Node& BuildFirstPersonParcel(Node& eye);

}  // namespace courier
