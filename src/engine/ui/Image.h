#pragma once

#include "engine/render/Bitmap.h"
#include "engine/ui/Graphic.h"

namespace courier {

/// A plain or rounded rectangle, or a sprite, tinted by `color`.
class Image : public Graphic {
public:
    enum class Fill { Whole, Horizontal, Radial };

    Sprite sprite;           ///< Fitted inside the rectangle.
    float cornerRadius = 0;  ///< Half the shorter side or more gives a pill or a disc.
    float ringWidth = 0;     ///< Above 0, only a border this wide is drawn.
    float softness = 0;      ///< The edge fades over this width: a shadow or a glow.
    float bottomShade = 1;   ///< Below 1, a plain shape darkens towards its lower edge.
    Fill fill = Fill::Whole;
    float fillAmount = 1;  ///< From the left, or clockwise from the top (a disc or a ring; not a sprite).

    /// Gives the rectangle the sprite's own size.
    void UseSpriteSize();
    void Paint(UiPainter& painter, const Rect& rect) const override;

private:
    void PaintShape(UiPainter& painter, const Rect& rect) const;
    void PaintSprite(UiPainter& painter, const Rect& rect) const;
};

}  // namespace courier
