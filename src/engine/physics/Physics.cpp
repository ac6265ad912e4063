/*
 * Drives the physics step and answers casts. A step accelerates the bodies, lets Dynamics move
 * those that are not kinematic, finishes them all, and then compares trigger overlaps and contacts
 * with those of the step before to tell the listeners. Casts take candidates from the collider
 * index and test each against its exact shape.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Dynamics.h"
#include "engine/physics/Meeting.h"
#include "engine/physics/RigidBody.h"

namespace courier {

Physics::Physics(World& world) : colliders_(std::make_unique<ColliderIndex>()) {
    // The steps and their hooks see each body where it really is; the rest of the frame sees it between two steps.
    world.At(Phase::BeforePhysics).Add(*this, [this] {
        for (RigidBody* body : bodies_) body->ShowPose(1);
    });
    world.At(Phase::PhysicsStep).Add(*this, &Physics::Step);
    world.At(Phase::AfterPhysics).Add(*this, [this, &world] {
        for (RigidBody* body : bodies_) body->ShowPose(world.GetClock().PhysicsBlend());
    });
}

Physics::~Physics() = default;

void Physics::Step() {
    std::vector<RigidBody*> moved;
    for (RigidBody* body : bodies_) {
        body->Accelerate(Clock::kPhysicsStep);
        if (!body->isKinematic) moved.push_back(body);
    }
    // Made when the first movable body appears. From then on it runs even with no bodies to move,
    // which clears out old proxies and lets the last contacts end.
    if (!dynamics_ && !moved.empty()) dynamics_ = std::make_unique<Dynamics>(*colliders_);
    std::vector<Meeting> contacts;
    if (dynamics_) contacts = dynamics_->Advance(moved, Clock::kPhysicsStep, ~castOnlyLayers);
    for (RigidBody* body : bodies_) body->FinishStep();

    // Both lists are replaced before any listener is called; the old ones live on here for the
    // comparison.
    const std::vector<Meeting> overlapsBefore = std::exchange(overlaps_, FindOverlaps());
    const std::vector<Meeting> contactsBefore = std::exchange(contacts_, std::move(contacts));
    ReportChanges(overlapsBefore, overlaps_, &TriggerListener::OnTriggerExit, &TriggerListener::OnTriggerEnter);
    for (const Meeting& overlap : overlaps_) overlap.Report(&TriggerListener::OnTriggerStay);
    ReportChanges(contactsBefore, contacts_, &ContactListener::OnContactEnd, &ContactListener::OnContactBegin);
}

std::vector<Meeting> Physics::FindOverlaps() {
    std::vector<Meeting> overlaps;
    for (Collider* visitor : colliders_->Visitors()) {
        const Extent bounds = visitor->WorldBounds();
        for (Collider* zone : colliders_->Zones()) {
            if (!zone->WorldBounds().Overlaps(bounds)) continue;
            // A trigger does not report the solid parts of its own body. Two colliders without a
            // body must not count as sharing one, hence the first test.
            if (zone->Body() && zone->Body() == visitor->Body()) continue;
            if (zone->WorldShape().NearestTo(visitor->WorldShape()).distance <= 0) overlaps.push_back({zone, visitor});
        }
    }
    return overlaps;
}

void Physics::SyncTransforms() {
    for (RigidBody* body : bodies_) body->TakeWrittenPose();
}

std::optional<CastHit> Physics::Raycast(const Ray& ray, float length, LayerMask layers, Triggers triggers) {
    // A ray is a sphere of radius 0, so it follows the same rules about where it starts.
    return SphereCast(ray, 0, length, layers, triggers);
}

std::optional<CastHit> Physics::SphereCast(const Ray& ray, float radius, float length, LayerMask layers,
                                           Triggers triggers) {
    std::optional<CastHit> first;
    for (const CastHit& hit : SphereCastAll(ray, radius, length, layers, triggers)) {
        if (first && hit.distance >= first->distance) continue;
        // A touch at the start counts only when moving into the surface from outside. On a floor
        // with its normal up, a cast straight down gives -1 and hits at distance 0, while one
        // sideways gives 0 and passes on to whatever lies beyond.
        const bool leaving = hit.distance == 0 && (glm::dot(hit.normal, ray.direction) >= 0 ||
                                                   hit.collider->WorldShape().NearestTo(ray.origin).distance < 0);
        if (!leaving) first = hit;
    }
    return first;
}

std::vector<CastHit> Physics::SphereCastAll(const Ray& ray, float radius, float length, LayerMask layers,
                                            Triggers triggers) {
    std::vector<CastHit> hits;
    for (Collider* collider : colliders_->Along(ray, radius, length, layers, triggers)) {
        // The index goes by bounds alone, so a candidate may turn out not to be touched.
        if (const auto touch = collider->WorldShape().Sweep(ray, radius, length)) {
            hits.push_back({collider, touch->point, touch->normal, touch->distance});
        }
    }
    return hits;
}

bool Physics::CheckSphere(const Vec3& center, float radius, LayerMask layers, Triggers triggers) {
    // A collider that just touches the sphere counts, and the exact tests stop at the first match.
    return std::ranges::any_of(colliders_->Near(Extent{center, center}.Grown(radius), layers, triggers),
                               [&](const Collider* c) { return c->WorldShape().NearestTo(center).distance <= radius; });
}

}  // namespace courier
