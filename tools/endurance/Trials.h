#pragma once

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/Random.h"

// Each trial prints what it saw, and throws std::runtime_error at the first fault.
namespace courier {

/// The bot delivers on every bike in turn. No trip may fail, and the heap may not grow.
void TryDeliveries(int count, Random& random);
/// Random keys, touches, network changes and backgrounding, from a fresh folder and then from the played one.
void TryMonkey(int seconds, Random& random);
/// Kills the game at random moments. It must come back with the money, bikes and level of a whole frame.
void TryKills(int count, Random& random);
/// Launches with wrong types and extreme values under every stored key, and delivers an order.
void TryStoredValues(int launches, Random& random);

template <class... Args>
void Require(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
    if (!holds) throw std::runtime_error(fmt::format(fault, std::forward<Args>(args)...));
}

inline uint64_t NewSeed(Random& random) {
    return uint64_t(random.Int(1, 1'000'000));
}

}  // namespace courier
