/*
 * Runs a component's life cycle and its routines. SetEnabled and the node's activity changes both
 * end in SyncRunning, which compares the wanted state with running_ and calls OnEnable or
 * OnDisable only on a change. Routines follow the node's activity instead: they are added to the
 * World's scheduler, and the component keeps handles for stopping them.
 */
#include "engine/core/Component.h"

#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace courier {

Clock& Component::GetClock() const {
    return GetWorld().GetClock();
}

Random& Component::GetRandom() const {
    return GetWorld().GetRandom();
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    SyncRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!node_->IsActiveInHierarchy()) return {};
    Scheduler& scheduler = *GetWorld().scheduler_;
    const auto running = scheduler.Add(std::move(routine));
    std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Listed before its first step, so a StopAllRoutines call made within that step reaches it
    // too.
    routines_.emplace_back(running);
    scheduler.Resume(*running);
    return RoutineHandle(running);
}

void Component::StopAllRoutines() {
    for (RoutineHandle& handle : routines_) handle.Stop();
    routines_.clear();
}

void Component::Create() {
    if (!IsAlive()) return;
    created_ = true;
    OnCreate();
}

void Component::SyncRunning() {
    const bool shouldRun = ready_ && enabled_ && node_->IsActiveInHierarchy();
    if (shouldRun == running_) return;
    // Set before the hooks, so a hook that calls SetEnabled compares against the new state.
    running_ = shouldRun;
    if (!running_) return OnDisable();
    if (!std::exchange(listed_, true)) GetWorld().awaitingFirstFrame_.push_back(this);
    OnEnable();
}

void Component::SortByRank(std::vector<Component*>& components) {
    std::ranges::sort(components, {}, [](const Component* c) { return std::pair(c->rank_, c->serial_); });
}

void SetActive(Node* node, bool active) {
    if (node) node->SetActive(active);
}

void SetActive(Component* component, bool active) {
    if (component) component->GetNode().SetActive(active);
}

}  // namespace courier
