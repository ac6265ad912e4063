#pragma once

#include "engine/physics/CharacterBody.h"

namespace courier {

/// On an on-foot character: a car that it bumps into stops, and drives on once the player has kept clear for a while.
class StopTrafficCarsOnCharacterHit : public Component, public CharacterHitListener {
public:
    bool stopTrafficCarsOnHit = true;
    float resumeDelay = 1;         ///< Scaled seconds.
    float separationDistance = 1;  ///< Metres that count as clear.

    /// Whichever character is on the street: it changes with the view, and there is none while the player rides.
    static Node* Walker();

    void OnCharacterHit(const CharacterHit& hit) override;

private:
    void OnEnable() override { lastEnabled_ = this; }

    static inline Ref<StopTrafficCarsOnCharacterHit> lastEnabled_;
};

}  // namespace courier
