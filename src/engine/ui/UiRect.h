#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Transform2.h"

namespace courier {

class Canvas;
class CanvasGroup;
class Graphic;

/// A node's rectangle within its parent's, in canvas units with y up. The node's local scale and its local rotation
/// about Z apply around the pivot (positive turns anticlockwise). Children are drawn over their parent, in order.
/// Everything is worked out when it is asked for, so it is never stale.
class UiRect : public Component {
public:
    Vec2 anchorMin{0.5f}, anchorMax{0.5f};  ///< Shares of the parent's rectangle.
    Vec2 pivot{0.5f};
    Vec2 position{0};  ///< Of the pivot, from the anchors' own pivot point.
    Vec2 size{100};    ///< Added to the size that the anchors span.

    /// Anchors and pivots at one point of the parent.
    UiRect& Place(Vec2 anchor, Vec2 offset, Vec2 extent);
    /// Fills the parent, less a margin on each side.
    UiRect& Stretch(Vec2 margin = Vec2(0));

    /// In its own space, whose origin is the pivot.
    Rect LocalRect() const;
    UiRect* ParentRect() const;
    /// Screen pixels from the bottom left. On a canvas in the 3D view these go through the main camera.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    Vec2 LocalToScreen(Vec2 localPoint) const;
    Rect ScreenBounds() const;
    /// Sets `position` so that the pivot lies at that point of the parent's own space.
    void MovePivotTo(Vec2 parentLocalPoint);

private:
    friend class UiLayout;

    /// The rectangle in its own space, and the way from there to the canvas's.
    struct Placement {
        Rect rect;
        Transform2 toCanvas;
    };

    /// What else is on the node, remembered because the layout asks for it on every pass.
    struct Companions {
        size_t componentCount = 0;
        std::vector<Graphic*> graphics;
        CanvasGroup* group = nullptr;
        bool clips = false;
    };

    Vec2 AnchorPoint(const Rect& parent) const;
    Placement PlaceIn(const Placement& parent) const;
    Placement Resolve() const;
    Placement ResolveParent() const;
    const Companions& GetCompanions();

    Companions companions_;
};

/// A new child node with a UiRect.
UiRect& AddRect(Node& parent, std::string name);

}  // namespace courier
