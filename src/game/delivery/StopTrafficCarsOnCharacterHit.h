#pragma once

#include <vector>

#include "engine/physics/CharacterBody.h"

namespace courier {

class TrafficCar;

/// On an on-foot character: a car that it bumps into stops, and drives on once the character has kept clear of it
/// for a while. A character that has been hidden, by mounting or a change of view, is clear of every car.
class StopTrafficCarsOnCharacterHit : public Component, public CharacterHitListener {
public:
    bool stopTrafficCarsOnHit = true;
    float resumeDelay = 1;         ///< Scaled seconds.
    float separationDistance = 1;  ///< Metres that count as clear.

    void OnCharacterHit(const CharacterHit& hit) override;
};

}  // namespace courier
