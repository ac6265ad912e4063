#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Bitmap.h"

namespace courier {

class SimpleBikeController;

/// One row of the shop's catalogue.
struct BikeData {
    std::string id;  ///< Ownership is saved under it, so it never changes.
    Ref<SimpleBikeController> bike;
    int price = 0;
    bool defaultUnlocked = false;
    std::string displayName;
    std::string engineCC;
    Sprite icon;
};

}  // namespace courier
