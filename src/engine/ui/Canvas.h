#pragma once

#include <optional>

#include "engine/ui/UiRect.h"

namespace courier {

/// The root of a tree of UiRects; its own node gets one too. Canvases do not nest.
class Canvas : public Component {
public:
    /// On the screen, the canvas is at least 1280 units wide and 720 high, and exactly one of the two.
    static constexpr Vec2 kReferenceSize{1280, 720};

    /// On a surface: its UiRect's `size`, centred on the node in its XY plane, seen from −Z, sized by the node's scale.
    bool onSurface = false;
    int order = 0;  ///< Higher is drawn later and touched first.
    /// A form or a full-screen ad: while it is shown, nothing on the canvases behind it can be pressed, and the keys
    /// and the mouse move nothing in the game (Input::IsCovered).
    bool modal = false;

    UiRect& GetRect() const { return GetNode().GetOrAdd<UiRect>(); }
    /// Screen pixels to a unit of a canvas on the screen.
    float Scale() const;
    /// The canvas's own space has its origin in the middle.
    Rect LocalRect() const;

    /// Screen pixels from the bottom left. A surface has no answer for what lies behind the camera, or while it
    /// shows the camera its back.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    std::optional<Vec2> LocalToScreen(Vec2 localPoint) const;

private:
    int CreationRank() const override { return kEngineRank; }
    void OnCreate() override;

    Vec2 ScreenSize() const;
};

}  // namespace courier
