#pragma once

#include "engine/core/Component.h"

namespace courier {

class Collider;
class TrafficCar;

/// Keeps a car standing until the walking player has been clear of it for a while. It lives on the car, so that each
/// car has its own countdown and none is stranded when the character that bumped into it is hidden.
class TrafficCarHold : public Component {
public:
    /// Stops the car, and starts the countdown afresh. Metres and scaled seconds.
    void Hold(TrafficCar& car, Collider& touched, float separationDistance, float resumeDelay);

private:
    Routine ResumeOnceClear(Ref<TrafficCar> car, Ref<Collider> touched, float separationDistance, float resumeDelay);

    RoutineHandle resumeRoutine_;
};

}  // namespace courier
