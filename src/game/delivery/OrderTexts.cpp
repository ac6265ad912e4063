/*
 * Formats seconds as padded minutes and seconds; hours aren't split off, so 3725 reads "62:05".
 */
#include "game/delivery/OrderTexts.h"

#include <fmt/core.h>

#include <cmath>

namespace courier::OrderTexts {

std::string MinutesAndSeconds(float seconds) {
    const int whole = int(std::floor(seconds));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

}  // namespace courier::OrderTexts
