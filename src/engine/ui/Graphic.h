#pragma once

#include "engine/core/Color.h"
#include "engine/ui/UiRect.h"

namespace courier {

class UiPainter;

/// Something drawn in its node's UiRect while it is enabled.
class Graphic : public Component {
public:
    Color color = kWhite;
    /// Stops fingers within its rectangle, even if it is clear. They go to the nearest PointerListener on or above it.
    bool catchesTouches = false;

    UiRect& GetRect() const { return GetNode().GetOrAdd<UiRect>(); }
    /// Draws in the rectangle's own space.
    virtual void Paint(UiPainter& painter, const Rect& rect) const = 0;
};

}  // namespace courier
