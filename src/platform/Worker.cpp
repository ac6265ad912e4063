/*
 * Carries jobs between a worker thread and the main thread through two queues that share one
 * mutex. Work() runs jobs from the front with the mutex released, so that a job may post more,
 * while RunMainJobs empties the other queue in the Input phase. One condition variable serves both
 * the sleeping worker and whoever waits for idleness.
 */
#include "platform/Worker.h"

#include "engine/core/Log.h"

namespace courier {
namespace {

void Run(Worker::Job job) {
    try {
        job();
    } catch (const std::exception& error) {
        Log::Error("A service's answer could not be handled: {}", error.what());
    } catch (...) {
        Log::Error("A service's answer could not be handled");
    }
}

}  // namespace

// thread_ is the last member, so the mutex, queues and flags exist before Work() starts to use
// them.
Worker::Worker(World& world, Pace pace) : pace_(pace), thread_(&Worker::Work, this) {
    world.At(Phase::Input).Add(*this, &Worker::RunMainJobs);
    if (pace == Pace::Lockstep) world.At(Phase::Commit).Add(*this, &Worker::WaitUntilIdle);
    world.closing.Add(*this, &Worker::Stop);
}

Worker::~Worker() {
    Stop();
}

void Worker::Post(Job job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    changed_.notify_all();
}

void Worker::PostToMain(Job job) {
    const std::lock_guard lock(mutex_);
    mainJobs_.push_back(std::move(job));
}

void Worker::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    const auto isIdle = [this] { return stopping_ || (jobs_.empty() && !busy_); };
    if (isIdle()) return;
    // In Lockstep this flag is what lets Work() past its wait; until then posted jobs only queue
    // up.
    awaited_ = true;
    changed_.notify_all();
    changed_.wait(lock, isIdle);
    awaited_ = false;
}

void Worker::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || (!jobs_.empty() && (pace_ == Pace::Free || awaited_)); });
        if (stopping_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        Run(std::move(job));
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

void Worker::RunMainJobs() {
    std::unique_lock lock(mutex_);
    if (mainJobs_.empty()) return;
    // Taking the whole queue leaves a job that posts to the main thread again for the next frame,
    // not for this loop.
    std::deque<Job> jobs = std::exchange(mainJobs_, {});
    lock.unlock();
    for (Job& job : jobs) Run(std::move(job));
}

// Runs both on closing and in the destructor; joinable() makes the second call harmless.
void Worker::Stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        changed_.notify_all();
    }
    if (thread_.joinable()) thread_.join();
}

}  // namespace courier
