#pragma once

#include "engine/render/Mesh.h"

namespace courier {

/// The title screen's street repeats after this many metres.
inline constexpr float kTitleStretch = 56;

/// One stretch of it, from x = 0: the road along z = 0, and a row of shops to its north. Only what can be seen from
/// the south-west is there.
MeshPtr BuildTitleStretch();

}  // namespace courier
