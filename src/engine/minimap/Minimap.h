#pragma once

#include "engine/minimap/MinimapCamera.h"
#include "engine/minimap/MinimapRoute.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Graphic.h"

namespace courier {

/// A round window on the map that follows its camera, with the way ahead at the top.
class Minimap : public Graphic {
public:
    Ref<MinimapCamera> camera;
    Ref<MinimapRoute> route;
    Sprite map;  ///< North (+Z) at the top.
    Rect area;   ///< The (x, z) that `map` covers.
    Color routeColor = kWhite, playerColor = kWhite;

    void Paint(UiPainter& painter, const Rect& rect) const override;
};

}  // namespace courier
