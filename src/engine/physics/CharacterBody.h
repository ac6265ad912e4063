#pragma once

#include "engine/physics/Collider.h"

namespace courier {

struct CharacterHit {
    Collider& collider;
    Vec3 moveDirection;  ///< Unit length.
};

/// Implemented by a component on a CharacterBody's node; called from inside Move.
class CharacterHitListener {
public:
    virtual void OnCharacterHit(const CharacterHit& hit) = 0;

protected:
    ~CharacterHitListener() = default;
};

/// An upright capsule (see AsCapsule) that is moved by hand, climbs kerbs and slides along walls.
/// Writing the node's transform teleports it.
class CharacterBody : public Collider {
public:
    float stepHeight = 0.3f;
    LayerMask blockedBy = kAllLayers;

    void Move(const Vec3& motion);
    /// What the last Move achieved, per second of scaled time; unchanged by a frame of no time.
    Vec3 Velocity() const { return velocity_; }

private:
    struct Walk;

    /// A character comes back standing, however fast it was going when it was hidden.
    void OnDisable() override {
        Collider::OnDisable();
        velocity_ = Vec3(0);
    }

    Vec3 velocity_{0};
};

}  // namespace courier
