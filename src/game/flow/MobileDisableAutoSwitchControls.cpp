/*
 * Stops the player input from switching control schemes by itself, once at the start, and warns
 * when none is assigned.
 */
#include "game/flow/MobileDisableAutoSwitchControls.h"

#include "engine/core/Log.h"
#include "engine/input/ActionInput.h"

namespace courier {

void MobileDisableAutoSwitchControls::OnFirstFrame() {
    if (playerInput) {
        playerInput->neverSwitchSchemes = true;
    } else {
        Log::Warning("[MobileDisableAutoSwitchControls] No PlayerInput found on {}", GetNode().name);
    }
}

}  // namespace courier
