#include "game/flow/BasicRigidBodyPush.h"

#include "engine/physics/RigidBody.h"

namespace courier {

namespace {

// A character that moves down more steeply than this is standing on the body, not walking into it.
constexpr float kSteepestPush = -0.3f;

}  // namespace

void BasicRigidBodyPush::OnCharacterHit(const CharacterHit& hit) {
    if (!canPush || hit.moveDirection.y < kSteepestPush) return;
    auto* body = hit.collider.GetNode().GetInParents<RigidBody>();
    if (!body || body->isKinematic || !(pushLayers & MaskOf(body->GetNode().layer))) return;
    body->AddForce(AtHeight(Flat(hit.moveDirection)) * strength, RigidBody::Push::Impulse);
}

}  // namespace courier
