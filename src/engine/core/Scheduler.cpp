/*
 * Drives coroutines across frames: Resume runs a stack of routines to its next wait and notes when
 * that ends, ResumeThoseDue continues those whose wait is over, and Sweep removes the ended ones.
 * Ending only sets a flag, so entries keep their places until Sweep.
 */
#include "engine/core/Scheduler.h"

namespace courier {

std::shared_ptr<RunningRoutine> Scheduler::Add(Routine routine) {
    auto running = std::make_shared<RunningRoutine>();
    running->stack.push_back(std::move(routine));
    return routines_.emplace_back(std::move(running));
}

void Scheduler::Resume(RunningRoutine& running) {
    running.wait.reset();
    // An awaited routine is pushed without a wait, so the loop enters it at once; when it is done
    // and popped, its awaiter goes on in the same call.
    while (!running.stack.empty() && !running.wait && !running.failed) {
        const Routine::Handle innermost = running.stack.back().handle_;
        innermost.promise().running = &running;
        innermost.resume();
        if (innermost.done()) running.stack.pop_back();
    }
    // No wait means that the stack ran empty or a routine failed; a failure ends its awaiters too.
    if (!running.wait) {
        running.ended = true;
        return;
    }
    running.waitFrame = clock_.Frame();
    running.due = (running.wait->kind == Wait::Kind::Real ? clock_.RealTime() : clock_.Time()) + running.wait->seconds;
}

bool Scheduler::IsDue(const RunningRoutine& running) const {
    constexpr double kRounding = 1e-6;  // Sixty frames of 1/60 s make a second.
    // A wait never ends in the frame in which it began, not even Seconds(0).
    if (running.ended || running.waitFrame == clock_.Frame()) return false;
    switch (running.wait->kind) {
        case Wait::Kind::Scaled:
            return clock_.Time() + kRounding >= running.due;
        case Wait::Kind::Real:
            return clock_.RealTime() + kRounding >= running.due;
        case Wait::Kind::Condition:
            return (*running.wait->condition)();
        case Wait::Kind::Frame:
            break;
    }
    return true;
}

void Scheduler::ResumeThoseDue() {
    // By index: a routine may start others.
    for (size_t i = 0; i < routines_.size(); ++i) {
        if (IsDue(*routines_[i])) Resume(*routines_[i]);
    }
}

void Scheduler::Sweep() {
    std::erase_if(routines_, [](const auto& running) { return running->ended; });
}

}  // namespace courier
