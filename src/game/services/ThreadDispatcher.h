#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace courier {

/// Runs actions handed over from any thread on the main thread, in the late frame.
class ThreadDispatcher : public Component {
public:
    /// Creates the dispatcher's node, which survives scene loads, unless there is one.
    static void Initialize();
    /// From any thread, also from inside an action, which then runs in the same frame.
    static void Enqueue(std::function<void()> action);

private:
    void OnLateFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    static inline bool isInitialized = false;
};

}  // namespace courier
