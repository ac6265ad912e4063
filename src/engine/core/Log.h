#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The log goes to stderr, and may be written from any thread.
namespace courier::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

/// Sends every line to `sink` in place of stderr; an empty function restores stderr.
void Redirect(std::function<void(Level, std::string_view)> sink);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace courier::Log

namespace courier {

inline const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace courier
