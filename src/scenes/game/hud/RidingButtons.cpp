#include "scenes/game/hud/RidingButtons.h"

#include "engine/ui/Button.h"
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

void RidingButtons::OnFrame() {
    const int steer = steering.Read(), move = drive.Read();
    router->SteerRight(steer > 0);
    if (steer < 0) router->SteerLeft(true);
    router->MoveForward(move > 0);
    if (move < 0) router->MoveBackward(true);
    router->BrakePress(brake->IsPressed());
}

}  // namespace courier
