/*
 * Works the route out anew at each call, so it follows a moving start. Both ends are added to the
 * network's points, so a showing route has at least two.
 */
#include "engine/minimap/MinimapRoute.h"

#include "engine/core/World.h"
#include "engine/traffic/RoadNetwork.h"

namespace courier {

std::vector<Vec2> MinimapRoute::Points() const {
    constexpr float kTurningRound = 25;  // Metres that are worth riding to avoid turning round.
    if (!showing_ || !startingPoint || !destination) return {};
    const Vec2 from = Flat(startingPoint->Position()), to = Flat(destination->Position());
    std::vector<Vec2> points =
        GetWorld().Use<RoadNetwork>().Route(from, to, Flat(startingPoint->Forward()), kTurningRound);
    points.insert(points.begin(), from);
    points.push_back(to);
    return points;
}

}  // namespace courier
