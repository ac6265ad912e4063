/*
 * Looks labels up by the key's enum value, so the table must follow the order of Key; the
 * assertion checks the count, not the order.
 */
#include "engine/input/Key.h"

#include <iterator>

namespace courier {

std::string_view KeyLabel(Key key) {
    static constexpr std::string_view kLabels[] = {"W",     "A",     "S",         "D",   "↑",  "↓", "←", "→",
                                                   "Space", "Shift", "Shift",     "E",   "F",  "V", "R", "B",
                                                   "Tab",   "Enter", "Backspace", "Esc", "F9", ""};
    static_assert(std::size(kLabels) == size_t(Key::Count));
    return kLabels[size_t(key)];
}

}  // namespace courier
