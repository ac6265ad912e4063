#pragma once

#include "engine/core/Component.h"

namespace courier {

/// On a pickup point: where the bike and the player stand when that point is the checkpoint.
class OrderSpawnPoint : public Component {
public:
    Ref<Node> bikeSpawn, playerSpawn;
};

}  // namespace courier
