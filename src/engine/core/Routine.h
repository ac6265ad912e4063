#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace courier {

struct RunningRoutine;

/// What a routine can `co_await`, besides another Routine. Made by the functions below.
struct Wait {
    enum class Kind { Frame, Scaled, Real, Condition };

    Kind kind = Kind::Frame;
    float seconds = 0;
    /// Shared, so that a Wait can be kept as a member and awaited any number of times.
    std::shared_ptr<const std::function<bool()>> condition;
};

/// Goes on at time scale 0.
Wait NextFrame();
/// Scaled time; always at least one frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Passes at once if the condition holds, else tests it every frame. g++ 12 destroys a temporary lambda's captures
/// twice inside a co_await expression: a lambda that captures more than pointers goes into a named Wait first.
Wait Until(std::function<bool()> condition);

/// A coroutine that does nothing until Component::StartRoutine starts it or another routine awaits it.
/// It takes its arguments by value, and is a function, never a capturing lambda: both would dangle.
/// An exception that leaves it is logged and ends it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// Hands control to the scheduler, which resumes the routine when `wait` is over or `inner` has ended.
    struct Awaiter {
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RunningRoutine* running = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        Awaiter await_transform(const Wait& wait);
        Awaiter await_transform(Routine&& inner);
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Scheduler;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Names a started routine. Stopping an empty handle or an ended routine is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running_(std::move(running)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RunningRoutine> running_;
};

}  // namespace courier
