#pragma once

#include "engine/minimap/MinimapCamera.h"
#include "engine/minimap/MinimapRoute.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Graphic.h"

namespace courier {

/// A round window on the map that follows its camera, with the direction of view at the top.
class Minimap : public Graphic {
public:
    Ref<MinimapCamera> camera;
    Ref<MinimapRoute> route;
    Sprite map;  ///< North (+Z) at the top.
    Rect area;   ///< The (x, z) that `map` covers.
    Color routeColor = kWhite, playerColor = kWhite;

    /// Where a place in the town shows: the middle is (0, 0), and the rim has radius 1.
    Vec2 Project(Vec2 place) const;
    /// Where the route's destination is marked, on the rim while it lies beyond. Needs a route that is showing.
    Vec2 MarkerPosition() const;

    void Paint(UiPainter& painter, const Rect& rect) const override;

private:
    /// The direction in the town that points up.
    Vec2 Ahead() const;
    void PaintMap(UiPainter& painter, Vec2 center, float radius) const;
    void PaintRoute(UiPainter& painter, Vec2 center, float radius) const;
    void PaintPlayer(UiPainter& painter, Vec2 center, float radius) const;
};

}  // namespace courier
