#pragma once

#include <string>

#include "engine/core/Color.h"

/// What the HUD and the phone both say, and how.
namespace courier::OrderTexts {

inline constexpr const char* kWaiting = "Waiting for orders...";
inline constexpr const char* kStopBike = "Stop bike to use phone";
inline constexpr float kStopBikeSeconds = 1.5f;

inline constexpr const char* kPickUp = "Pick Up Order";
inline constexpr const char* kPutInBox = "Put Order In Box";
inline constexpr const char* kTakeFromBox = "Take Order From Box";
inline constexpr const char* kDeliver = "Deliver Order";

inline constexpr float kMessageSeconds = 2;
inline constexpr Color kBadNews{1, 0, 0, 1};
inline constexpr Color kGoodNews{0, 1, 0, 1};

/// Rounded down: 125.7 reads "02:05".
std::string MinutesAndSeconds(float seconds);

}  // namespace courier::OrderTexts
