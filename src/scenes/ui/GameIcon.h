#pragma once

#include "engine/render/Bitmap.h"

namespace courier {

/// The game's badge as a square picture of `size` pixels: the title's red badge with a scooter and its box riding
/// across it. The menu entry and the window both show it.
Sprite PaintGameIcon(int size);

}  // namespace courier
