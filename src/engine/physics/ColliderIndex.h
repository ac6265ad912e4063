#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/Physics.h"

struct btDbvt;
struct btDbvtNode;

namespace courier {

/// Every enabled collider, sorted by what it does. The static ones lie in a tree; the others are few enough to be
/// looked at one by one. Every list is in an order that depends only on what happened, never on addresses.
class ColliderIndex {
public:
    ColliderIndex();
    ~ColliderIndex();

    /// Its fields are read when the index is next used.
    void Add(Collider& collider) { newcomers_.push_back(&collider); }
    void Remove(Collider& collider);

    /// The colliders whose bounds reach into `region`.
    std::vector<Collider*> Near(const Extent& region, LayerMask layers, Triggers triggers = Triggers::Ignore);
    /// The colliders that a ball may touch along the ray.
    std::vector<Collider*> Along(const Ray& ray, float radius, float length, LayerMask layers,
                                 Triggers triggers = Triggers::Ignore);

    const std::vector<Collider*>& Zones();
    /// What triggers report: characters, and the solid parts of bodies.
    const std::vector<Collider*>& Visitors();

private:
    void FileNewcomers();
    void File(Collider& collider);

    std::vector<Collider*> newcomers_, movers_, zones_, visitors_;
    std::unique_ptr<btDbvt> statics_;
    std::unordered_map<const Collider*, btDbvtNode*> leaves_;
    std::vector<const btDbvtNode*> pending_;  ///< Scratch space for walking the tree.
};

}  // namespace courier
