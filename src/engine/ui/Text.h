#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace courier {

/// UTF-8 text, crisp at any screen size. It wraps at the rectangle's width, and shrinks if it still does not fit.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 28;   ///< Canvas units.
    Vec2 alignment{0.5f};  ///< (0, 1) is the top left.
    bool shadow = false;   ///< For text that stands on the 3D view.

    /// The width that the text takes if nothing wraps it.
    float PreferredWidth() const;
    void Paint(UiPainter& painter, const Rect& rect) const override;
};

}  // namespace courier
