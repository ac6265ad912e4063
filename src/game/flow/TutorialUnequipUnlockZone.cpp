/*
 * Unlocks dismounting while a bike is inside; testing on every stay lets a bike that came too
 * early succeed once the tutorial is ready.
 */
#include "game/flow/TutorialUnequipUnlockZone.h"

#include "game/flow/FirstTimeTutorial.h"

namespace courier {

void TutorialUnequipUnlockZone::OnTriggerStay(Collider& other) {
    FirstTimeTutorial* tutorial = FirstTimeTutorial::instance;
    if (fired_ || !other.HasTag("Bike") || !tutorial || !tutorial->CanUnlockUnequipNow()) return;
    fired_ = true;
    tutorial->UnlockUnequip();
}

}  // namespace courier
