#pragma once

#include <fmt/core.h>

#include <chrono>
#include <vector>

#include "engine/render/Renderer.h"

namespace courier {

class Stopwatch {
public:
    /// Milliseconds since the last lap.
    double Lap() {
        const auto now = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::milli>(now - std::exchange(last_, now)).count();
    }

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

/// The times of a run of frames, in milliseconds, and the most that any of them drew.
class FrameFigures {
public:
    void Add(double milliseconds, const Renderer::Statistics& drawn) {
        times_.insert(std::ranges::upper_bound(times_, milliseconds), milliseconds);
        most_ = {std::max(most_.drawCalls, drawn.drawCalls), std::max(most_.triangles, drawn.triangles)};
    }

    double Median() const { return times_[times_.size() / 2]; }
    double Slowest() const { return times_.back(); }

    void Print(std::string_view title) const {
        fmt::print(
            "{}: median {:.1f} ms, 99th percentile {:.1f}, slowest {:.1f}; at most {} triangles, {} draw calls\n",
            title, Median(), times_[times_.size() * 99 / 100], Slowest(), most_.triangles, most_.drawCalls);
    }

private:
    std::vector<double> times_;  ///< Sorted.
    Renderer::Statistics most_;
};

}  // namespace courier
