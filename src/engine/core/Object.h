#pragma once

#include <memory>

namespace courier {

/// Anything that a Ref can point to or that can own an event listener.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

    bool IsAlive() const { return *alive_; }
    /// A flag that outlives the object. It may be copied on any thread, but is read on the main thread only.
    std::shared_ptr<const bool> Lifeline() const { return alive_; }

protected:
    /// From now on every Ref to this object reads empty.
    void Expire() { *alive_ = false; }

private:
    const std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace courier
