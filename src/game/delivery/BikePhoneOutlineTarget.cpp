/*
 * Finds its outline group at creation and forces the highlight off, then forwards requests to that
 * group; without one they are dropped.
 */
#include "game/delivery/BikePhoneOutlineTarget.h"

#include "game/delivery/InteractableOutlineGroup.h"

namespace courier {

void BikePhoneOutlineTarget::OnCreate() {
    if (!outlineGroup) outlineGroup = GetNode().Get<InteractableOutlineGroup>();
    SetHighlighted(false, true);
}

void BikePhoneOutlineTarget::SetHighlighted(bool on, bool force) {
    if (outlineGroup) outlineGroup->SetHighlighted(on, force);
}

}  // namespace courier
