/*
 * Signs the car up with the World's Traffic when enabled and off when disabled, if there is one.
 */
#include "engine/traffic/TrafficCar.h"

#include "engine/traffic/Traffic.h"

namespace courier {

void TrafficCar::OnEnable() {
    if (Traffic* traffic = GetWorld().Find<Traffic>()) traffic->Admit(*this);
}

void TrafficCar::OnDisable() {
    if (Traffic* traffic = GetWorld().Find<Traffic>()) traffic->Dismiss(*this);
}

}  // namespace courier
