#pragma once

#include "engine/core/Component.h"

namespace courier {

/// A car that the Traffic system drives along the lanes.
class TrafficCar : public Component {
public:
    void StopDriving() { driving_ = false; }
    void StartDriving() { driving_ = true; }
    /// False only while it has been told to stop.
    bool IsDriving() const { return driving_; }

private:
    bool driving_ = true;
};

}  // namespace courier
