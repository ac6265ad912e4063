/*
 * Applies the cursor lock and derives the unit of `look` from the rig's control scheme; without an
 * ActionInput, `look` counts as a rate.
 */
#include "game/flow/RamblekitInputs.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace courier::Ramblekit {

void RamblekitInputs::SetCursorState(bool newState) {
    GetWorld().Use<Input>().cursorLocked = newState;
}

bool RamblekitInputs::LookIsPerFrame() const {
    const auto* actions = GetNode().Get<ActionInput>();
    return actions && actions->controlScheme == ActionInput::kKeyboardMouse;
}

}  // namespace courier::Ramblekit
