#pragma once

#include <cassert>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace courier {

/// A weak handle that reads empty once its target is destroyed. It converts to and from a plain pointer, and T
/// may be incomplete where the handle is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), alive_(target ? target->Lifeline() : nullptr) {}
    Ref(T& target) : Ref(&target) {}

    T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        assert(Get() && "the handle is empty");
        return *target_;
    }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

/// Wraps a callback that may arrive late, so that it does nothing once `owner` is gone. The result may be handed
/// between threads and is called on the main thread.
template <class F>
auto WhileAlive(const Object& owner, F callback) {
    return [alive = owner.Lifeline(), callback = std::move(callback)](auto&&... args) {
        if (*alive) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace courier
