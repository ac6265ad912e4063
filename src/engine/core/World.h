#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"

namespace courier {

class Scheduler;

/// The moments of a frame at which systems work, in order. The components' hooks run between them.
enum class Phase {
    Input,     ///< Keys and touches become this frame's state; answers from other threads are delivered.
    Pointers,  ///< Controls are pressed. Then come the OnFirstFrame hooks.
    BeforePhysics,
    PhysicsStep,   ///< 0 or more times, each after the OnPhysicsStep hooks.
    AfterPhysics,  ///< Bodies take their interpolated poses. Then come OnFrame and the routines.
    Animation,     ///< Then comes OnLateFrame.
    Pose,          ///< What follows the late frame: hands on grips, camera booms.
    Cameras,
    Sound,
    Draw,
    Commit,  ///< Preferences reach the disk.
    Count,
};

/// Owns everything: the nodes, time, chance, the engine's systems and the platform objects it was given.
/// One World exists at a time, and it leaves nothing behind.
class World {
public:
    using SceneBuilder = std::function<void(World&)>;

    explicit World(uint64_t seed = 1);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// For the game's static operations. Components use GetWorld().
    static World& Current();

    /// Runs one frame that lasts `seconds` of real time, which may be 0.
    void Step(float seconds);
    Event<>& At(Phase phase) { return phases_[size_t(phase)]; }
    /// Raised first when the World is dropped, while everything still stands: threads stop here.
    Event<> closing;

    Clock& GetClock() { return clock_; }
    Random& GetRandom() { return random_; }

    // Scenes and nodes.

    void DefineScene(std::string name, SceneBuilder builder);
    /// Inside a frame the load happens at the frame's end; outside one, at once.
    void LoadScene(const std::string& name);
    const std::string& SceneName() const { return sceneName_; }
    /// Runs `build`, and only then the OnCreate and OnEnable hooks of the components it added, as a scene load does.
    void Build(const std::function<void()>& build);

    Node& CreateNode(std::string name, const Vec3& position = Vec3(0), const Quat& rotation = kNoRotation);
    const std::vector<Node*>& Roots() const { return roots_; }
    /// The first active node with that tag.
    Node* FindByTag(std::string_view tag) const;

    template <class T>
    T* FindComponent(Inactive inactive) const {
        for (const Node* root : roots_) {
            if (T* found = root->GetInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindComponents(Inactive inactive) const {
        std::vector<T*> all;
        for (const Node* root : roots_) root->Collect(inactive, all);
        return all;
    }

    // Systems and platform objects, one of each type. They outlive the nodes, and go in reverse order of arrival.

    /// The World's T, made on first use from the World (or from nothing). State that would otherwise be a static
    /// variable lives in such a T, so that it goes with the World.
    template <class T>
    T& Use() {
        if (T* found = Find<T>()) return *found;
        if constexpr (std::is_constructible_v<T, World&>) {
            return Provide<T>(std::make_shared<T>(*this));
        } else {
            return Provide<T>(std::make_shared<T>());
        }
    }

    /// Gives the World its T, usually an implementation of a platform interface.
    template <class T>
    T& Provide(std::shared_ptr<T> object) {
        T& provided = *object;
        Store(SlotOf<T>(), std::move(object));
        return provided;
    }

    template <class T>
    T* Find() const {
        const size_t slot = SlotOf<T>();
        return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
    }

    // The application.

    /// Raises OnQuit once and commits the preferences: at the frame's end, or at once outside a frame.
    void Quit();
    bool HasQuit() const { return hasQuit_; }
    /// Raises OnBackground on a change, and commits the preferences.
    void SetBackground(bool inBackground);
    bool IsInBackground() const { return inBackground_; }
    void SetFocus(bool hasFocus);
    /// For systems; raised before the components' hooks.
    Event<bool> backgroundChanged, focusChanged;

private:
    friend class Node;
    friend class Component;

    static size_t NewSlot();
    template <class T>
    static size_t SlotOf() {
        static const size_t slot = NewSlot();
        return slot;
    }

    void Store(size_t slot, std::shared_ptr<void> object);
    void Adopt(Component& component);
    void RunFirstFrames();
    void RunHook(Component::Hook hook, void (Component::*method)());
    /// Whether its hooks run in this frame.
    bool MayRun(const Component& component) const;
    void Broadcast(const std::function<void(Component&)>& hook);
    void SwitchScene(const std::string& name);
    void FreeDestroyed();

    Clock clock_;
    Random random_;
    std::unique_ptr<Scheduler> scheduler_;
    std::array<Event<>, size_t(Phase::Count)> phases_;

    std::vector<void*> slots_;
    std::vector<std::pair<size_t, std::shared_ptr<void>>> owned_;

    std::vector<Node*> roots_;  ///< Owned.
    std::vector<std::unique_ptr<Node>> destroyed_;
    std::vector<Component*>* unborn_ = nullptr;  ///< The components of the Build under way.
    std::vector<Component*> awaitingFirstFrame_;
    std::array<std::vector<Component*>, Component::kHookCount> hooked_;
    uint64_t nextSerial_ = 0;

    std::map<std::string, SceneBuilder> scenes_;
    std::string sceneName_, nextScene_;
    bool held_ = false;  ///< The clock's, as the frame began.
    bool inFrame_ = false, wantsQuit_ = false, hasQuit_ = false, inBackground_ = false, hasFocus_ = true;
};

}  // namespace courier
