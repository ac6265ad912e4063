#pragma once

#include "engine/core/Node.h"
#include "engine/render/Bitmap.h"

namespace courier {

/// A smooth-edged picture, on a clear background, of the meshes on and below `model` (leaving out children that are
/// switched off), fitted into `size` and seen along `view` in the model's own space. Needs no graphics context.
Sprite DrawPortrait(const Node& model, Size2 size, const Quat& view);

}  // namespace courier
