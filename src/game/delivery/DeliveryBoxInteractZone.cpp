/*
 * Reports to the OrderPhoneManager when a collider tagged "Player" enters or leaves the trigger
 * around a box, provided that the player is not riding and useTriggerInteraction is on.
 */
#include "game/delivery/DeliveryBoxInteractZone.h"

#include "engine/core/Log.h"
#include "game/delivery/DeliveryBoxAnimator.h"
#include "game/delivery/OrderPhoneManager.h"
#include "game/flow/GameManager.h"

namespace courier {

void DeliveryBoxInteractZone::OnCreate() {
    if (!boxAnimator) boxAnimator = GetNode().Get<DeliveryBoxAnimator>();
    if (Collider* collider = GetNode().Get<Collider>()) collider->isTrigger = true;
}

// Enter and exit share this test, so with useTriggerInteraction at its default of false the zone
// reports nothing.
bool DeliveryBoxInteractZone::Counts(const Collider& other) const {
    const bool riding = GameManager::Instance && GameManager::Instance->IsPlayerOnBike();
    return useTriggerInteraction && other.HasTag("Player") && !riding;
}

void DeliveryBoxInteractZone::OnTriggerEnter(Collider& other) {
    if (!Counts(other)) return;
    Log::Info("Player Triggers into Delivery Box");
    Report(true);
}

void DeliveryBoxInteractZone::OnTriggerExit(Collider& other) {
    if (Counts(other)) Report(false);
}

void DeliveryBoxInteractZone::Report(bool inside) {
    if (OrderPhoneManager::Instance) OrderPhoneManager::Instance->SetBoxZone(inside, boxAnimator);
}

}  // namespace courier
