#pragma once

#include <optional>

#include "scenes/town/Plot.h"

/// Windows and doors. The plot lies on the wall, at the middle of the opening's lower edge.
namespace courier::Town {

struct WindowStyle {
    enum class Head { Plain, Lintel, Pediment, Arched };

    Vec2 size{1, 1.6f};  ///< Of the glass.
    Head head = Head::Plain;
    std::optional<Color> shutters;
    float flowerChance = 0;
};

void FitWindow(const Plot& plot, const WindowStyle& style);
void FitRoundWindow(const Plot& plot, float radius);
/// A glazed door behind an iron railing.
void FitBalcony(const Plot& plot);
/// A panelled door under a fanlight.
void FitDoor(const Plot& plot, Color paint);

}  // namespace courier::Town
