#pragma once

#include "engine/ui/Graphic.h"

namespace courier {

/// Slowly turning rays behind a prize.
class Sunburst : public Graphic {
public:
    void Paint(UiPainter& painter, const Rect& rect) const override;
};

}  // namespace courier
