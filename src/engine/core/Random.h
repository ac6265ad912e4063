#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/Math.h"

namespace courier {

/// Seeded chance that gives the same numbers on every machine.
class Random {
public:
    explicit Random(uint64_t seed = 1) : state_(seed) {}

    /// From lowest to highest, both included.
    int Int(int lowest, int highest);
    float Range(float lowest, float highest);
    bool Chance(float probability) { return Range(0, 1) < probability; }
    Vec2 InUnitDisc();

    /// One entry of a list that is not empty.
    template <class List>
    decltype(auto) Pick(const List& list) {
        return *(std::begin(list) + Int(0, int(std::size(list)) - 1));
    }

private:
    uint64_t Next();

    uint64_t state_;
};

}  // namespace courier
