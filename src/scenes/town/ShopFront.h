#pragma once

#include "scenes/town/Plot.h"
#include "scenes/town/Signs.h"

namespace courier::Town {

/// A ground floor of display windows around a door in the middle, under an awning and a name board.
void FitShopFront(const Plot& plot, float width, const Shop& shop);
/// What makes a vendor stand out from the shops beside it: a large picture of its food, seen from along the street.
void HangVendorSign(const Plot& plot, float width, const Shop& shop);
/// Tables against the wall, on both sides of the door.
void SetOutTables(const Plot& plot, float width, const Shop& shop);

/// A striped canopy with a scalloped edge, sloping down towards −Z from the plot.
void SpreadAwning(const Plot& plot, float width, float reach, Color color);

}  // namespace courier::Town
