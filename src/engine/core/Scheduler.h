#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Routine.h"

namespace courier {

/// A started routine, with the routines that it is awaiting in turn.
struct RunningRoutine {
    std::vector<Routine> stack;  ///< The innermost comes last.
    std::optional<Wait> wait;
    double due = 0;          ///< When a timed wait ends, on its own time.
    uint64_t waitFrame = 0;  ///< The frame in which the wait began.
    bool ended = false;
    bool failed = false;

    ~RunningRoutine() {
        while (!stack.empty()) stack.pop_back();
    }
};

/// Resumes the World's routines, in the order in which they were started.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    /// Takes the routine in without running it, so that its owner can know it before its first step.
    std::shared_ptr<RunningRoutine> Add(Routine routine);
    /// Runs on to the next wait.
    void Resume(RunningRoutine& running);
    void ResumeThoseDue();
    /// Frees the routines that have ended. None may be in mid-step.
    void Sweep();

private:
    bool IsDue(const RunningRoutine& running) const;

    const Clock& clock_;
    std::vector<std::shared_ptr<RunningRoutine>> routines_;
};

}  // namespace courier
