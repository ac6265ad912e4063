#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace courier {

/// May be empty wherever it is taken.
using AdCallback = std::function<void()>;

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct AdError {
    int code = 0;
    std::string message;
    std::string responseInfo;  ///< Empty if no server answered.
};

/// An error, or nothing when all went well.
using AdOutcome = std::optional<AdError>;
using AdCompletion = std::function<void(const AdOutcome&)>;

/// For the log; empty without an error.
inline std::string ErrorText(const AdOutcome& error) {
    return error ? error->message + " (code " + std::to_string(error->code) + ")" : "";
}

/// What one impression earned.
struct AdValue {
    std::string currencyCode;
    int64_t micros = 0;  ///< Millionths of the currency's unit.
};

struct AdRequest {
    std::map<std::string, std::string> extras;
};

}  // namespace courier
