/*
 * Derives integers, floats and points from one advancing 64-bit state, so the order of draws
 * decides the results.
 */
#include "engine/core/Random.h"

namespace courier {

// SplitMix64: the standard library's distributions differ between its implementations.
uint64_t Random::Next() {
    uint64_t z = state_ += 0x9E3779B97F4A7C15u;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9u;
    z = (z ^ z >> 27) * 0x94D049BB133111EBu;
    return z ^ z >> 31;
}

int Random::Int(int lowest, int highest) {
    if (highest <= lowest) return lowest;
    // Counted in 64 bits, because the full int range has 2^32 values.
    return int(lowest + int64_t(Next() % uint64_t(int64_t(highest) - lowest + 1)));
}

float Random::Range(float lowest, float highest) {
    return lowest + (highest - lowest) * (float(Next() >> 40) / float(1 << 24));
}

Vec2 Random::InUnitDisc() {
    const float angle = Range(0, 2 * kPi);
    // The root spreads points evenly by area: a draw of 0.25 gives radius 0.5.
    return std::sqrt(Range(0, 1)) * Vec2(std::cos(angle), std::sin(angle));
}

}  // namespace courier
