/*
 * Sorts enabled colliders and finds those whose bounds reach into a region. New ones wait until
 * the next search or list request, then are filed as triggers, as leaves of a Bullet tree if
 * static and without a body, or as movers. Searches go through the movers one by one and then walk
 * the tree. They compare bounds alone, so callers still have to test the exact shapes.
 */
#include "engine/physics/ColliderIndex.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/CharacterBody.h"
#include "engine/physics/RigidBody.h"

namespace courier {
namespace {

constexpr int kLeavesWorthRebuilding = 256;
constexpr float kCastSlack = 0.001f;

btDbvtVolume VolumeOf(const Extent& extent) {
    return btDbvtVolume::FromMM(ToBullet(extent.min), ToBullet(extent.max));
}

bool IsOn(const Collider& collider, LayerMask layers) {
    return layers & MaskOf(collider.GetNode().layer);
}

}  // namespace

ColliderIndex::ColliderIndex() : statics_(std::make_unique<btDbvt>()) {}

ColliderIndex::~ColliderIndex() = default;

// A collider in the tree is in none of the lists. Any other may be in two, movers and visitors, or
// still among the newcomers, so all four are searched.
void ColliderIndex::Remove(Collider& collider) {
    if (const auto leaf = leaves_.extract(&collider)) {
        statics_->remove(leaf.mapped());
        return;
    }
    for (auto* list : {&newcomers_, &movers_, &zones_, &visitors_}) std::erase(*list, &collider);
}

void ColliderIndex::FileNewcomers() {
    if (newcomers_.empty()) return;
    const int leavesBefore = statics_->m_leaves;
    for (Collider* collider : newcomers_) File(*collider);
    newcomers_.clear();
    // A town is laid out street by street, which makes a lopsided tree.
    if (statics_->m_leaves - leavesBefore >= kLeavesWorthRebuilding) statics_->optimizeTopDown(8);
}

void ColliderIndex::File(Collider& collider) {
    collider.body_ = collider.GetNode().GetInParents<RigidBody>();
    // The bounds may have been asked for between enabling and filing, before the last fields were
    // set.
    collider.placedAt_.reset();
    if (collider.isTrigger) {
        zones_.push_back(&collider);
    } else if (collider.isStatic && !collider.body_) {
        // The leaf keeps these bounds for good; moving the node later does not update it.
        leaves_[&collider] = statics_->insert(VolumeOf(collider.WorldBounds()), &collider);
    } else {
        movers_.push_back(&collider);
        if (collider.body_ || dynamic_cast<CharacterBody*>(&collider)) visitors_.push_back(&collider);
    }
}

std::vector<Collider*> ColliderIndex::Near(const Extent& region, LayerMask layers, Triggers triggers) {
    FileNewcomers();
    std::vector<Collider*> found;
    const auto search = [&](const std::vector<Collider*>& list) {
        for (Collider* collider : list) {
            if (IsOn(*collider, layers) && collider->WorldBounds().Overlaps(region)) found.push_back(collider);
        }
    };
    search(movers_);
    if (triggers == Triggers::Include) search(zones_);

    const btDbvtVolume volume = VolumeOf(region);
    if (statics_->m_root) pending_.push_back(statics_->m_root);
    // The walk ends with the list empty, ready for the next search. A node that misses the region
    // drops out with everything below it.
    while (!pending_.empty()) {
        const btDbvtNode* node = pending_.back();
        pending_.pop_back();
        if (!Intersect(node->volume, volume)) continue;
        if (node->isinternal()) {
            pending_.insert(pending_.end(), {node->childs[0], node->childs[1]});
        } else if (auto* collider = static_cast<Collider*>(node->data); IsOn(*collider, layers)) {
            found.push_back(collider);
        }
    }
    return found;
}

std::vector<Collider*> ColliderIndex::Along(const Ray& ray, float radius, float length, LayerMask layers,
                                            Triggers triggers) {
    const Extent start{ray.origin, ray.origin};
    // A ball of radius 0.5 sent 10 m along X from the origin searches from -0.501 to 10.501 in X.
    return Near(start.Grown(radius + kCastSlack).Swept(ray.direction * length), layers, triggers);
}

const std::vector<Collider*>& ColliderIndex::Zones() {
    FileNewcomers();
    return zones_;
}

const std::vector<Collider*>& ColliderIndex::Visitors() {
    FileNewcomers();
    return visitors_;
}

}  // namespace courier
