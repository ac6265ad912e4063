#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace courier {

class ColliderIndex;
class Dynamics;
struct Meeting;

enum class Triggers { Ignore, Include };

struct CastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// Bodies, triggers and casts, as a World system. Casts see colliders where their nodes stand now.
class Physics : public Object {
public:
    static constexpr float kNoLimit = 5000;  ///< A cast this long crosses any scene.

    explicit Physics(World& world);
    ~Physics() override;

    /// Layers whose colliders stop casts and nothing else: no rigid body or wheel meets them.
    LayerMask castOnlyLayers = 0;

    /// A ray does not hit a collider that it starts in.
    std::optional<CastHit> Raycast(const Ray& ray, float length, LayerMask layers,
                                   Triggers triggers = Triggers::Ignore);
    /// A sphere that touches a collider from the start hits it at distance 0, unless it is moving away.
    std::optional<CastHit> SphereCast(const Ray& ray, float radius, float length, LayerMask layers,
                                      Triggers triggers = Triggers::Ignore);
    /// Every collider on the way, in no order; those touched from the start at distance 0.
    std::vector<CastHit> SphereCastAll(const Ray& ray, float radius, float length, LayerMask layers,
                                       Triggers triggers = Triggers::Ignore);
    bool CheckSphere(const Vec3& center, float radius, LayerMask layers, Triggers triggers = Triggers::Ignore);

    /// Carries transforms that have been written over to their bodies now.
    void SyncTransforms();

private:
    friend class CharacterBody;
    friend class Collider;
    friend class RigidBody;
    friend class WheelCollider;

    void Step();
    std::vector<Meeting> FindOverlaps();

    std::unique_ptr<ColliderIndex> colliders_;
    std::unique_ptr<Dynamics> dynamics_;
    std::vector<Meeting> overlaps_, contacts_;  ///< As of the last step.
    std::vector<RigidBody*> bodies_;
};

}  // namespace courier
