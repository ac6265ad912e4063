#include "game/economy/UIParticlePlayUnscaled.h"

#include "engine/ui/UiParticles.h"

namespace courier {

Routine UIParticlePlayUnscaled::Restart() {
    if (!particle) co_return;
    particle->unscaledTime = true;
    co_await NextFrame();
    if (!particle) co_return;
    particle->Stop();
    particle->Clear();
    particle->Play();
}

}  // namespace courier
