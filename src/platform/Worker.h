#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/core/World.h"

namespace courier {

/// A thread on which the services answer, as a World system. Jobs run in order and do not block for long.
/// An exception in a job is logged. Jobs that are left when the World closes are dropped.
class Worker : public Object {
public:
    using Job = std::function<void()>;

    enum class Pace {
        Free,
        /// Jobs run only at the end of a frame, while the main thread waits, so that a run replays exactly.
        Lockstep,
    };

    explicit Worker(World& world, Pace pace = Pace::Free);
    ~Worker() override;

    /// Both may be called from any thread.
    void Post(Job job);
    /// Runs the job in the next frame's Input phase.
    void PostToMain(Job job);

    /// Returns when every job has run, those posted by other jobs included.
    void WaitUntilIdle();

private:
    void Work();
    void RunMainJobs();
    void Stop();

    const Pace pace_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_, mainJobs_;
    bool busy_ = false, awaited_ = false, stopping_ = false;
    std::thread thread_;
};

}  // namespace courier
