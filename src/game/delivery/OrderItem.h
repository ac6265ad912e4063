#pragma once

#include <string>

#include "engine/render/Bitmap.h"

namespace courier {

/// A dish of the catalogue, as the phone offers it.
struct OrderItem {
    std::string foodName;
    Sprite image;
    int price = 0;  ///< Only shown: every delivery pays the same.
    int rating = 3;
};

}  // namespace courier
