/*
 * Repeats the offer of its bike for as long as the player stays in the trigger, so a game manager
 * that appears after the entry still gets it, and withdraws the offer on exit.
 */
#include "game/bike/BikeInteractable.h"

#include "engine/core/Log.h"
#include "game/bike/SimpleBikeController.h"
#include "game/flow/GameManager.h"

namespace courier {

void BikeInteractable::OnCreate() {
    controller_ = GetNode().Get<SimpleBikeController>();
    if (!controller_) Log::Error("BikeInteractable: No SimpleBikeController on {}", GetNode().name);
}

void BikeInteractable::OnTriggerStay(Collider& other) {
    if (other.HasTag("Player") && GameManager::Instance) GameManager::Instance->SetBikeInRange(controller_);
}

void BikeInteractable::OnTriggerExit(Collider& other) {
    if (other.HasTag("Player") && GameManager::Instance) GameManager::Instance->ClearBikeInRange(controller_);
}

}  // namespace courier
