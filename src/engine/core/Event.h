#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace courier {

/// A list of listeners, raised over a snapshot: changes made while it is raised count from the next time.
/// A listener whose owner has been destroyed is never called. Main thread only.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// For a listener that holds nothing that can be destroyed, or only Refs that it tests.
    void Add(Listener listener) { Append({nullptr, nullptr, std::move(listener)}); }
    void Add(const Object& owner, Listener listener) { Append({&owner, owner.Lifeline(), std::move(listener)}); }

    /// `clicked.Add(manager, &GameManager::ToggleView)`
    template <class T, class Base, class Result, class... Params>
    void Add(T& owner, Result (Base::*method)(Params...)) {
        Add(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    /// Removes every listener of that owner.
    void Remove(const Object& owner) { entries_ = LiveEntriesWithout(&owner); }
    void Clear() { entries_.reset(); }

    void Raise(Args... args) const {
        const auto snapshot = entries_;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) {
            if (entry.IsLive()) entry.listener(args...);
        }
    }

private:
    struct Entry {
        const Object* owner;
        std::shared_ptr<const bool> alive;
        Listener listener;

        bool IsLive() const { return !alive || *alive; }
    };
    using Entries = std::vector<Entry>;

    std::shared_ptr<Entries> LiveEntriesWithout(const Object* owner) const {
        auto kept = std::make_shared<Entries>();
        if (!entries_) return kept;
        for (const Entry& entry : *entries_) {
            if (entry.IsLive() && (!owner || entry.owner != owner)) kept->push_back(entry);
        }
        return kept;
    }

    void Append(Entry entry) {
        auto next = LiveEntriesWithout(nullptr);
        next->push_back(std::move(entry));
        entries_ = std::move(next);
    }

    std::shared_ptr<const Entries> entries_;
};

}  // namespace courier
