/*
 * Sends log lines to stderr through spdlog or to a redirected sink, with one mutex guarding the
 * choice and the writing.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

namespace courier::Log {
namespace {

std::mutex mutex;
std::function<void(Level, std::string_view)> redirected;

spdlog::logger& Console() {
    // The single-threaded sink does no locking and relies on the mutex held by Write.
    static spdlog::logger console = [] {
        spdlog::logger logger("courier", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        logger.set_pattern("%T.%e %^%l%$: %v");
        return logger;
    }();
    return console;
}

}  // namespace

void Write(Level level, std::string_view line) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    const std::lock_guard lock(mutex);
    // The sink runs under the lock, which is not recursive, so it must not call Write or Redirect
    // itself.
    if (redirected) {
        redirected(level, line);
    } else {
        Console().log(kLevels[int(level)], spdlog::string_view_t(line.data(), line.size()));
    }
}

void Redirect(std::function<void(Level, std::string_view)> sink) {
    const std::lock_guard lock(mutex);
    redirected = std::move(sink);
}

}  // namespace courier::Log
