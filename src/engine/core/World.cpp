/*
 * Runs the program frame by frame and decides when components come to life and go. Step raises the
 * phases in order and calls the component hooks between them. Build collects new components and
 * creates them together; RunFirstFrames later puts the running ones on the hook lists. Destroyed
 * nodes stay in memory until FreeDestroyed, so the pointers in those lists stay valid during the
 * frame. inFrame_ makes scene loads and quitting wait for the frame's end.
 */
#include "engine/core/World.h"

#include <atomic>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace courier {
namespace {

World* current = nullptr;

Node* FindTagBelow(const std::vector<Node*>& nodes, std::string_view tag) {
    for (Node* node : nodes) {
        if (!node->IsActiveInHierarchy()) continue;
        if (node->tag == tag) return node;
        if (Node* found = FindTagBelow(node->Children(), tag)) return found;
    }
    return nullptr;
}

}  // namespace

World::World(uint64_t seed) : random_(seed), scheduler_(std::make_unique<Scheduler>(clock_)) {
    if (current) throw std::logic_error("only one World can exist at a time");
    current = this;
}

World::~World() {
    closing.Raise();
    while (!roots_.empty()) roots_.back()->Destroy();
    FreeDestroyed();
    for (Event<>& phase : phases_) phase.Clear();
    while (!owned_.empty()) {
        // The slot is emptied before this reference is dropped at the end of the pass, so a
        // system's destructor can no longer find the system itself, but can still find earlier
        // arrivals.
        auto [slot, object] = std::move(owned_.back());
        owned_.pop_back();
        slots_[slot] = nullptr;
    }
    current = nullptr;
}

World& World::Current() {
    assert(current);
    return *current;
}

void World::Step(float seconds) {
    inFrame_ = true;
    clock_.Advance(seconds);
    // Read once, so that a hold that begins or ends in mid-frame affects the hooks only from the
    // next frame on.
    held_ = clock_.IsHeld();
    At(Phase::Input).Raise();
    At(Phase::Pointers).Raise();
    RunFirstFrames();

    At(Phase::BeforePhysics).Raise();
    while (clock_.TakePhysicsStep()) {
        RunHook(Component::kPhysicsStepHook, &Component::OnPhysicsStep);
        At(Phase::PhysicsStep).Raise();
    }
    At(Phase::AfterPhysics).Raise();

    RunHook(Component::kFrameHook, &Component::OnFrame);
    if (!held_) scheduler_->ResumeThoseDue();
    At(Phase::Animation).Raise();
    RunHook(Component::kLateFrameHook, &Component::OnLateFrame);
    for (Phase phase : {Phase::Pose, Phase::Cameras, Phase::Sound, Phase::Draw}) At(phase).Raise();

    // inFrame_ is still set here, so a LoadScene called by the new scene's own builder waits for
    // the end of the next frame.
    if (!nextScene_.empty()) SwitchScene(std::exchange(nextScene_, {}));
    inFrame_ = false;
    if (wantsQuit_) Quit();
    At(Phase::Commit).Raise();
    FreeDestroyed();
}

void World::RunFirstFrames() {
    // A first frame may enable further components, which get theirs in this frame too.
    std::vector<Component*> kept;  // Until the hold ends.
    while (!awaitingFirstFrame_.empty()) {
        std::vector<Component*> newcomers = std::exchange(awaitingFirstFrame_, {});
        Component::SortByRank(newcomers);
        for (Component* component : newcomers) {
            if (component->running_ && !MayRun(*component)) {
                kept.push_back(component);
                continue;
            }
            component->listed_ = component->running_;
            if (!component->running_) continue;
            component->OnFirstFrame();
            // Every list gets the component at first; RunHook drops it from those marked in
            // unusedHooks_.
            for (auto& list : hooked_) list.push_back(component);
        }
        for (auto& list : hooked_) Component::SortByRank(list);
    }
    // Put back only after the loop, which would otherwise never run empty.
    awaitingFirstFrame_ = std::move(kept);
}

bool World::MayRun(const Component& component) const {
    return !held_ || component.GetNode().PlaysWhileHeld();
}

void World::RunHook(Component::Hook hook, void (Component::*method)()) {
    auto& list = hooked_[hook];
    size_t kept = 0;
    for (Component* component : list) {
        if (component->running_ && MayRun(*component)) (component->*method)();
        // Closes gaps in place: of A, B and C with B's hook unused, A and C end up at 0 and 1 and
        // the list shrinks to 2.
        if (!(component->unusedHooks_ & 1 << hook)) list[kept++] = component;
    }
    list.resize(kept);
}

void World::FreeDestroyed() {
    scheduler_->Sweep();
    if (destroyed_.empty()) return;
    // Reads the component itself, so the lists must be purged before destroyed_ is cleared.
    const auto isGone = [](const Component* component) { return !component->IsAlive(); };
    std::erase_if(awaitingFirstFrame_, isGone);
    for (auto& list : hooked_) std::erase_if(list, isGone);
    destroyed_.clear();
}

void World::DefineScene(std::string name, SceneBuilder builder) {
    scenes_[std::move(name)] = std::move(builder);
}

void World::LoadScene(const std::string& name) {
    if (!scenes_.contains(name)) {
        Log::Error("There is no scene named \"{}\"", name);
    } else if (inFrame_) {
        nextScene_ = name;
    } else {
        SwitchScene(name);
    }
}

void World::SwitchScene(const std::string& name) {
    for (Node* root : std::vector(roots_)) {
        if (!root->kept_) root->Destroy();
    }
    FreeDestroyed();
    sceneName_ = name;
    Build([&] { scenes_.at(name)(*this); });
}

void World::Build(const std::function<void()>& build) {
    // A nested Build joins the outer one, which creates the components of both when it ends.
    if (unborn_) return build();
    std::vector<Component*> added;
    unborn_ = &added;
    try {
        build();
    } catch (...) {
        // Otherwise the next Build would take itself for a nested one and add to a list that is
        // gone.
        unborn_ = nullptr;
        throw;
    }
    unborn_ = nullptr;

    Component::SortByRank(added);
    // Every component here is created before the first is enabled, so an OnEnable hook can rely on
    // the others' OnCreate.
    for (Component* component : added) component->Create();
    for (Component* component : added) {
        component->ready_ = true;
        component->SyncRunning();
    }
}

void World::Adopt(Component& component) {
    component.rank_ = component.CreationRank();
    component.serial_ = nextSerial_++;
    // Outside a Build this is a build of one, so the component is created before Adopt returns.
    Build([&] { unborn_->push_back(&component); });
}

Node& World::CreateNode(std::string name, const Vec3& position, const Quat& rotation) {
    Node& node = *new Node(*this, nullptr, std::move(name));
    node.SetPose(position, rotation);
    return node;
}

Node* World::FindByTag(std::string_view tag) const {
    return FindTagBelow(roots_, tag);
}

size_t World::NewSlot() {
    // Slot numbers belong to the process, so a type keeps its slot from one World to the next.
    static std::atomic<size_t> next = 0;
    return next++;
}

void World::Store(size_t slot, std::shared_ptr<void> object) {
    if (slot >= slots_.size()) slots_.resize(slot + 1);
    slots_[slot] = object.get();
    owned_.emplace_back(slot, std::move(object));
}

void World::Broadcast(const std::function<void(Component&)>& hook) {
    std::vector<Component*> all = FindComponents<Component>(Inactive::Skip);
    Component::SortByRank(all);
    for (Component* component : all) {
        if (component->created_ && component->GetNode().IsActiveInHierarchy()) hook(*component);
    }
}

void World::Quit() {
    wantsQuit_ = true;
    // Inside a frame the test stops before hasQuit_ is set, so Step's own call at the end still
    // goes through.
    if (inFrame_ || std::exchange(hasQuit_, true)) return;
    Broadcast(&Component::OnQuit);
    At(Phase::Commit).Raise();
}

void World::SetBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    backgroundChanged.Raise(inBackground);
    Broadcast([&](Component& component) { component.OnBackground(inBackground); });
    if (!inFrame_) At(Phase::Commit).Raise();
}

void World::SetFocus(bool hasFocus) {
    if (std::exchange(hasFocus_, hasFocus) == hasFocus) return;
    focusChanged.Raise(hasFocus);
    Broadcast([&](Component& component) { component.OnFocus(hasFocus); });
}

}  // namespace courier
