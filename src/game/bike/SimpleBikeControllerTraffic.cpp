#include "engine/traffic/TrafficCar.h"
#include "game/bike/SimpleBikeController.h"

namespace courier {

void SimpleBikeController::OnContactBegin(Collider& other) {
    TrafficCar* car = other.GetNode().GetInParents<TrafficCar>();
    if (!stopTrafficCarsOnHit || !car) return;
    car->StopDriving();
    CancelRestart(*car);
}

void SimpleBikeController::OnContactEnd(Collider& other) {
    TrafficCar* car = other.GetNode().GetInParents<TrafficCar>();
    if (!stopTrafficCarsOnHit || !car) return;
    RoutineHandle& restart = CancelRestart(*car);
    restart = StartRoutine(RestartAfterDelay(car));
}

/// A bike that leaves the street takes its contacts and its routines along, so the cars would wait for ever.
void SimpleBikeController::OnDisable() {
    for (StoppedCar& stopped : std::exchange(stoppedCars_, {})) {
        stopped.restart.Stop();
        if (stopped.car) stopped.car->StartDriving();
    }
}

/// Each car has a restart of its own, which is returned.
RoutineHandle& SimpleBikeController::CancelRestart(TrafficCar& car) {
    for (StoppedCar& stopped : stoppedCars_) {
        if (stopped.car != &car) continue;
        stopped.restart.Stop();
        return stopped.restart;
    }
    return stoppedCars_.emplace_back(StoppedCar{car}).restart;
}

Routine SimpleBikeController::RestartAfterDelay(Ref<TrafficCar> car) {
    co_await Seconds(resumeDelay);
    if (car && car->GetNode().IsActiveInHierarchy()) car->StartDriving();
    std::erase_if(stoppedCars_, [&](const StoppedCar& stopped) { return stopped.car.Get() == car.Get(); });
}

}  // namespace courier
