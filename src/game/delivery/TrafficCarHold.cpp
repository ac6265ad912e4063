/*
 * Stops a car and runs a routine that checks the walker's distance frame by frame, starting the
 * car again after an unbroken clear spell.
 */
#include "game/delivery/TrafficCarHold.h"

#include "engine/traffic/TrafficCar.h"
#include "game/delivery/StopTrafficCarsOnCharacterHit.h"

namespace courier {
namespace {

bool IsWalkerClearOf(const Collider* collider, float separationDistance) {
    const Node* walker = StopTrafficCarsOnCharacterHit::Walker();
    // With no walker about, or the collider gone, nothing is in the way and the countdown may run.
    if (!walker || !collider) return true;
    return glm::distance(walker->Position(), collider->ClosestPoint(walker->Position())) >= separationDistance;
}

}  // namespace

void TrafficCarHold::Hold(TrafficCar& car, Collider& touched, float separationDistance, float resumeDelay) {
    car.StopDriving();
    // An earlier countdown would otherwise start the car too soon after a new bump.
    resumeRoutine_.Stop();
    resumeRoutine_ = StartRoutine(ResumeOnceClear(car, touched, separationDistance, resumeDelay));
}

Routine TrafficCarHold::ResumeOnceClear(Ref<TrafficCar> car, Ref<Collider> touched, float separationDistance,
                                        float resumeDelay) {
    float clearFor = 0;
    bool clear = false;
    // Requiring clear as well means that even a delay of zero waits for one successful check.
    while (!clear || clearFor < resumeDelay) {
        co_await NextFrame();
        clear = IsWalkerClearOf(touched, separationDistance);
        // Coming close again discards the time gained: after 0.8 clear seconds of 1, the count
        // restarts at 0.
        clearFor = clear ? clearFor + GetClock().Delta() : 0;
    }
    if (car) car->StartDriving();
}

}  // namespace courier
