/*
 * Paints by passing its symbol, rectangle and colour to the UiPainter.
 */
#include "engine/ui/Icon.h"

#include "engine/ui/UiPainter.h"

namespace courier {

void Icon::Paint(UiPainter& painter, const Rect& rect) const {
    painter.Symbol(symbol, rect, color);
}

}  // namespace courier
