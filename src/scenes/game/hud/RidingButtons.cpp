#include "scenes/game/hud/RidingButtons.h"

#include "engine/ui/Button.h"
#include "game/bike/BikeFuelUI.h"
#include "game/bike/BikeInputRouter.h"

namespace courier {

int RidingButtons::Axis::Read() {
    const bool isNegative = negative->IsPressed(), isPositive = positive->IsPressed();
    if (!isNegative || !isPositive) {
        direction = int(isPositive) - int(isNegative);
    } else if (wasNegative != wasPositive) {
        direction = wasNegative ? 1 : -1;
    }
    wasNegative = isNegative;
    wasPositive = isPositive;
    return direction;
}

/// The out-of-fuel panel covers the pedals, and a new press opens it: a key that is held all along must not count as
/// released and pressed again. Such a key is back on its pedal a frame after the panel has gone.
int RidingButtons::ReadDrive() {
    const bool isUp = fuel->emptyPanel->IsActive();
    const bool wasUp = std::exchange(fuelPanelWasUp_, isUp);
    return isUp || wasUp ? drive.direction : drive.Read();
}

void RidingButtons::OnFrame() {
    const int steer = steering.Read(), move = ReadDrive();
    router->SteerRight(steer > 0);
    if (steer < 0) router->SteerLeft(true);
    router->MoveForward(move > 0);
    if (move < 0) router->MoveBackward(true);
    router->BrakePress(brake->IsPressed());
}

}  // namespace courier
