/*
 * Builds waits and records what a coroutine awaits in its RunningRoutine: a Wait is stored there,
 * an inner Routine goes on its stack. Scheduler::Resume sets the promise's running pointer before
 * each resume and reads the record afterwards.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace courier {

Wait NextFrame() {
    return {};
}

Wait Seconds(float seconds) {
    return {Wait::Kind::Scaled, seconds};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::Real, seconds};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::make_shared<const std::function<bool()>>(std::move(condition))};
}

void Routine::promise_type::unhandled_exception() {
    running->failed = true;
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("A routine failed: {}", error.what());
    }
}

Routine::Awaiter Routine::promise_type::await_transform(const Wait& wait) {
    // An ended routine suspends even if the condition holds, so that one that stopped itself goes
    // no further.
    if (wait.kind == Wait::Kind::Condition && !running->ended && (*wait.condition)()) return {true};
    running->wait = wait;
    return {false};
}

Routine::Awaiter Routine::promise_type::await_transform(Routine&& inner) {
    // Once ended, no inner routine is started; the frame wait only makes this one suspend.
    if (running->ended) return await_transform(NextFrame());
    running->stack.push_back(std::move(inner));
    return {false};
}

bool RoutineHandle::IsRunning() const {
    const auto running = running_.lock();
    return running && !running->ended;
}

void RoutineHandle::Stop() {
    if (const auto running = running_.lock()) running->ended = true;
}

}  // namespace courier
