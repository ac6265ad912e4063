#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace courier {

class World;

/// A piece of behaviour on a Node, made by Node::Add. The World calls its hooks; an override does not call
/// Component's own version of a hook.
class Component : public Object {
public:
    /// The creation rank of the engine's components, so that they are ready before the game's.
    static constexpr int kEngineRank = -1000;

    /// None of these may be used in a constructor.
    Node& GetNode() const { return *node_; }
    World& GetWorld() const { return node_->GetWorld(); }
    Clock& GetClock() const;
    Random& GetRandom() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy: between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return running_; }

    /// Runs the routine's first step at once. It ends when the node is deactivated or destroyed, not when only the
    /// component is disabled. On an inactive node nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Lower ranks go first in every hook; equal ranks go in the order in which they were added.
    virtual int CreationRank() const { return 0; }

    /// Once, when the scene has been built, on inactive nodes too.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component's first OnPhysicsStep or OnFrame.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() { unusedHooks_ |= 1 << kPhysicsStepHook; }
    virtual void OnFrame() { unusedHooks_ |= 1 << kFrameHook; }
    virtual void OnLateFrame() { unusedHooks_ |= 1 << kLateFrameHook; }
    virtual void OnDisable() {}
    /// Refs to the component are still good here, and read empty afterwards.
    virtual void OnDestroy() {}

    /// These three reach every component whose node is active in the hierarchy.
    virtual void OnBackground(bool /*inBackground*/) {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

private:
    friend class Node;
    friend class World;

    /// A component that leaves one of these hooks alone is dropped from its list after the first call.
    enum Hook { kPhysicsStepHook, kFrameHook, kLateFrameHook, kHookCount };

    static void SortByRank(std::vector<Component*>& components);
    void Create();
    void SyncRunning();

    Node* node_ = nullptr;
    int rank_ = 0;
    uint64_t serial_ = 0;
    uint8_t unusedHooks_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool ready_ = false;  ///< Its whole scene has been created, so it may be enabled.
    bool running_ = false;
    bool listed_ = false;  ///< Waiting for its first frame, or past it.
    std::vector<RoutineHandle> routines_;
};

/// Shows or hides an optional node, or an optional component's node.
void SetActive(Node* node, bool active);
void SetActive(Component* component, bool active);

/// Makes `newcomer` the single instance. If there already is another, destroys the newcomer's node and says false.
template <class T>
bool ClaimInstance(Ref<T>& instance, T* newcomer) {
    if (instance && instance != newcomer) {
        newcomer->GetNode().Destroy();
        return false;
    }
    instance = newcomer;
    return true;
}

}  // namespace courier
