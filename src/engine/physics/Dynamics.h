#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Meeting.h"

namespace courier {

class ColliderIndex;

/// Moves bodies and resolves their collisions, on Bullet. Its cost grows with every object that it holds, so it
/// holds only the bodies and the few obstacles within their reach.
class Dynamics {
public:
    explicit Dynamics(ColliderIndex& colliders);
    ~Dynamics();

    /// Carries the bodies on at their velocities among the obstacles on `layers`, and says what each of them touched.
    std::vector<Meeting> Advance(const std::vector<RigidBody*>& bodies, float dt, LayerMask layers);

private:
    struct Simulation;
    struct Proxy;

    void GatherProxies(const std::vector<RigidBody*>& bodies, float dt, LayerMask layers);
    Proxy& ProxyFor(Component& owner, const std::vector<Collider*>& parts, RigidBody* body);
    void LoadBody(Proxy& proxy, const RigidBody& body);
    void StoreBody(const Proxy& proxy, RigidBody& body);
    void CollectContacts(std::vector<Meeting>& contacts) const;

    ColliderIndex& colliders_;
    std::unique_ptr<Simulation> simulation_;
    std::vector<std::unique_ptr<Proxy>> proxies_;
};

}  // namespace courier
