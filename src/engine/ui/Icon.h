#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace courier {

/// One symbol of the icon font, as large as fits its rectangle.
class Icon : public Graphic {
public:
    std::string symbol;  ///< The font's name for it: "settings", "local_gas_station".

    void Paint(UiPainter& painter, const Rect& rect) const override;
};

}  // namespace courier
