/*
 * Finds the traffic car a character has bumped into and hands it to a TrafficCarHold on the car,
 * reusing the one already there.
 */
#include "game/delivery/StopTrafficCarsOnCharacterHit.h"

#include "engine/traffic/TrafficCar.h"
#include "game/delivery/TrafficCarHold.h"

namespace courier {

Node* StopTrafficCarsOnCharacterHit::Walker() {
    // Disabling doesn't clear the reference, so it is checked on use.
    return lastEnabled_ && lastEnabled_->IsActiveAndEnabled() ? &lastEnabled_->GetNode() : nullptr;
}

void StopTrafficCarsOnCharacterHit::OnCharacterHit(const CharacterHit& hit) {
    if (!stopTrafficCarsOnHit) return;
    if (TrafficCar* car = hit.collider.GetNode().GetInParents<TrafficCar>()) {
        car->GetNode().GetOrAdd<TrafficCarHold>().Hold(*car, hit.collider, separationDistance, resumeDelay);
    }
}

}  // namespace courier
