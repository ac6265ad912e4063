/*
 * Reads booleans and numbers out of plain text. The Parse functions accept a text only as a whole,
 * and the readings of RemoteValue try them in turn before settling for a fallback.
 */
#include "platform/services/RemoteValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace courier {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr const char* kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    // from_chars knows no leading plus, so "+5" loses it. "+-5" keeps it and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // "12px" fails because the end is not reached; "inf" parses, but is not finite.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::optional<bool> ParseBool(std::string_view text) {
    std::string word(Trimmed(text));
    for (char& c : word) c = char(std::tolower(uint8_t(c)));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::optional<int64_t> ParseLong(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

bool RemoteValue::AsBool() const {
    return ParseBool(text).value_or(ParseLong(text) == 1);
}

int64_t RemoteValue::AsLong() const {
    constexpr double kLargest = 9e18;
    // "2.7" gives 2. "1e30" is clamped to 9e18, as converting a double beyond the int64_t range is
    // undefined.
    return ParseLong(text).value_or(int64_t(std::clamp(AsDouble(), -kLargest, kLargest)));
}

double RemoteValue::AsDouble() const {
    return ParseDouble(text).value_or(0);
}

}  // namespace courier
