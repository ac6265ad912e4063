#pragma once

#include "engine/core/Component.h"
#include "engine/physics/CharacterBody.h"

namespace courier {

/// Lets a walking character shove loose bodies aside.
class BasicRigidBodyPush : public Component, public CharacterHitListener {
public:
    LayerMask pushLayers = 0;
    bool canPush = false;
    float strength = 1.1f;

    void OnCharacterHit(const CharacterHit& hit) override;
};

}  // namespace courier
