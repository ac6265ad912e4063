#pragma once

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
};

}  // namespace courier
