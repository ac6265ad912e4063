/*
 * Keeps one queue for the whole program, which any thread may fill and the dispatcher empties in
 * order of arrival. The atomic flag spares a frame with nothing waiting the lock. An action that
 * throws a std::exception is logged or reported, and the ones after it still run.
 */
#include "game/services/ThreadDispatcher.h"

#include <atomic>
#include <deque>
#include <mutex>

#include "engine/core/Log.h"
#include "game/services/AdConstants.h"
#include "platform/services/AnalyticsServices.h"

namespace courier {
namespace {

// Not kept by the World, which only the main thread may ask; the dispatcher empties the queue when it goes.
std::recursive_mutex queueLock;
std::deque<std::function<void()>> adEventsQueue;
std::atomic<bool> adEventsQueueEmpty = true;

void Run(const std::function<void()>& action) {
    try {
        if (action) action();
    } catch (const std::exception& error) {
        if (AdConstants::UseLogs()) {
            Log::Info("Dispatcher : Message = {}", error.what());
        } else if (auto* metrics = World::Current().Find<AppMetricsService>()) {
            metrics->ReportError(error, "Dispatcher");
        }
    }
}

}  // namespace

void ThreadDispatcher::Initialize() {
    // exchange sets the flag and returns its old value, so a second call stops here.
    if (std::exchange(isInitialized, true)) return;
    Node& node = World::Current().CreateNode("Thread Dispatcher");
    node.KeepAcrossScenes();
    node.Add<ThreadDispatcher>();
}

void ThreadDispatcher::Enqueue(std::function<void()> action) {
    const std::lock_guard lock(queueLock);
    adEventsQueue.push_back(std::move(action));
    adEventsQueueEmpty = false;
}

void ThreadDispatcher::OnLateFrame() {
    if (adEventsQueueEmpty) return;
    // Held while the actions run: Enqueue from inside an action locks again on the same thread,
    // which needs the recursive mutex, and other threads wait until the queue is empty.
    const std::lock_guard lock(queueLock);
    while (!adEventsQueue.empty()) {
        const auto action = std::move(adEventsQueue.front());
        adEventsQueue.pop_front();
        Run(action);
    }
    // Set under the lock, so it cannot overwrite the false of an Enqueue on another thread.
    adEventsQueueEmpty = true;
}

void ThreadDispatcher::OnDisable() {
    isInitialized = false;
}

void ThreadDispatcher::OnDestroy() {
    const std::lock_guard lock(queueLock);
    // If Initialize has run again since OnDisable, the queue belongs to the new dispatcher and its
    // actions are kept.
    if (!isInitialized) adEventsQueue.clear();
}

}  // namespace courier
