#pragma once

#include "engine/core/Component.h"
#include "engine/traffic/Footprint.h"

namespace courier {

struct Lane;
struct Turn;

/// A car that the World's Traffic, if it has one, puts on a lane and drives. Its node's origin is on the road under
/// its middle.
class TrafficCar : public Component {
public:
    Vec2 size{1.9f, 4.4f};  ///< Width and length.
    float cruiseSpeed = 8;  ///< m/s.

    void StopDriving() { driving_ = false; }
    void StartDriving() { driving_ = true; }
    /// False only while it has been told to stop.
    bool IsDriving() const { return driving_; }

    float Speed() const { return speed_; }
    const Footprint& GetFootprint() const { return footprint_; }

private:
    friend class Traffic;

    void OnEnable() override;
    void OnDisable() override;

    bool driving_ = true;
    float speed_ = 0;
    Footprint footprint_;

    const Lane* lane_ = nullptr;
    const Turn* turn_ = nullptr;  ///< The way on from `lane_`.
    float distance_ = 0;          ///< From the start of `lane_`, on through `turn_` and into the next lane.
    bool mayTurn_ = false;        ///< The junction has let it in.
    uint64_t ticket_ = 0;         ///< Its place in the junction's queue; 0 while it is not queuing.
};

}  // namespace courier
