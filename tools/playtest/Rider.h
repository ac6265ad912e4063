#pragma once

#include <vector>

#include "playtest/Playtest.h"

namespace courier {

class SimpleBikeController;

/// The bot on its bike. Each call decides the keys for one frame.
class Rider {
public:
    explicit Rider(Playtest& playtest) : playtest_(playtest) {}

    /// Follows the roads, round the traffic, and parks a few steps short of the door. True once it stands there.
    bool RideTo(SimpleBikeController& bike, Vec2 door);
    /// True once the bike stands.
    bool Stop(SimpleBikeController& bike);

private:
    void PlanRoute(const Node& bike, Vec2 door);
    /// Moves on along the route, and says how far the bike has strayed from it.
    float Follow(Vec2 position);
    Vec2 PointAhead(const Node& bike, float distance) const;
    float SpeedForRoute(Vec2 position) const;
    bool IsLaneTaken(const Node& bike) const;
    bool WouldMeetACar(const Node& bike, float speed) const;
    float FreeDistance(const Node& bike, float yaw, float range) const;
    float ClearestYaw(const Node& bike, float wantedYaw, float range) const;
    void Drive(SimpleBikeController& bike, float turn, float wantedSpeed);

    Playtest& playtest_;
    Vec2 door_{0};
    std::vector<Vec2> route_;  ///< Along the centre lines, then across to the parking place.
    size_t next_ = 0;
    float stalledFor_ = 0, reverseFor_ = 0;
};

}  // namespace courier
