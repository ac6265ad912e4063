/*
 * Follows the player in and out of the trigger and lights the bike's outline to match, starting
 * with it off. Trigger events set the flag and the outline together, while OnFrame can only put
 * the outline out.
 */
#include "game/bike/BikeInteractTrigger_Outline.h"

#include "game/delivery/InteractableOutlineGroup.h"
#include "game/flow/GameManager.h"

namespace courier {

void BikeInteractTrigger_Outline::OnCreate() {
    if (!outlineGroup) outlineGroup = GetNode().GetInParents<InteractableOutlineGroup>();
    if (outlineGroup) outlineGroup->SetHighlighted(false, true);
}

void BikeInteractTrigger_Outline::OnFrame() {
    // Mounting hides the walker without an exit, so the zone still counts them as inside.
    const GameManager* game = GameManager::Instance;
    // Without a game manager nobody counts as riding, and the trigger alone decides.
    const bool riding = game && game->gameplayState != GameManager::GameplayState::Character;
    if (playerInside_ && riding && outlineGroup) outlineGroup->SetHighlighted(false, false);
}

void BikeInteractTrigger_Outline::NotePlayer(const Collider& other, bool inside) {
    if (!other.HasTag("Player")) return;
    playerInside_ = inside;
    if (outlineGroup) outlineGroup->SetHighlighted(inside, false);
}

}  // namespace courier
