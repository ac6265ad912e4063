#pragma once

#include "game/economy/MoneyFlyToBarFX.h"

namespace courier {

/// A pair of screen anchors for the flying notes.
class MoneyFXLink : public Component {
public:
    Ref<UiRect> spawnFrom, targetTo;
    int burstCount = -1;

    void PlayMoneyFX() {
        if (MoneyFlyToBarFX::Instance) MoneyFlyToBarFX::Instance->Play(spawnFrom, targetTo, burstCount);
    }
};

}  // namespace courier
