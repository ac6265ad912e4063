#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace courier {

/// Collects the log while it lives. Declared before the World, it also sees the World's last lines.
class LogCapture {
public:
    LogCapture() {
        Log::Redirect([this](Log::Level, std::string_view line) {
            const std::lock_guard lock(mutex_);
            lines_.emplace_back(line);
        });
    }
    ~LogCapture() { Log::Redirect({}); }

    /// How many lines contain the text.
    int Count(std::string_view text) const {
        const std::lock_guard lock(mutex_);
        return int(
            std::ranges::count_if(lines_, [&](const std::string& line) { return line.find(text) != line.npos; }));
    }
    bool Has(std::string_view text) const { return Count(text) > 0; }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace courier
