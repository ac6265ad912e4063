#pragma once

#include <vector>

#include "game/delivery/OrderItem.h"

namespace courier {

class DataValue;

inline constexpr int kMostStars = 5;

/// A malformed catalogue throws a DataError with the file, the place and the reason. An empty one is allowed.
std::vector<OrderItem> ReadDishCatalogue(const DataValue& catalogue);

}  // namespace courier
