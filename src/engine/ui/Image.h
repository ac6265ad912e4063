#pragma once

#include "engine/render/Bitmap.h"
#include "engine/ui/Graphic.h"

namespace courier {

/// A plain or rounded rectangle, or a sprite, tinted by `color`.
class Image : public Graphic {
public:
    enum class Fill { Whole, Horizontal, Radial };

    Sprite sprite;
    bool keepAspect = true;  ///< Fits the sprite inside the rectangle.
    float cornerRadius = 0;  ///< Half the shorter side or more gives a pill or a disc.
    float ringWidth = 0;     ///< Above 0, only a border this wide is drawn.
    Fill fill = Fill::Whole;
    float fillAmount = 1;  ///< From the left, or clockwise from the top.

    /// Gives the rectangle the sprite's own size.
    void UseSpriteSize();
    void Paint(UiPainter& painter, const Rect& rect) const override;
};

}  // namespace courier
