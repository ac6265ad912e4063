#pragma once

#include "engine/core/Component.h"

namespace courier {

class UiParticles;

/// Restarts a burst of confetti whenever its panel is shown, also while the game is paused.
class UIParticlePlayUnscaled : public Component {
public:
    Ref<UiParticles> particle;

private:
    void OnEnable() override { StartRoutine(Restart()); }
    Routine Restart();
};

}  // namespace courier
