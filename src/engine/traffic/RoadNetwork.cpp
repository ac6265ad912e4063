/*
 * Finds routes along the roads by working backwards from the goal. Route moves both points onto
 * their nearest roads, has WaysTo work out the distance to the goal and the next junction for
 * every junction, picks the better end of the starting road, and follows the next links from
 * there.
 */
#include "engine/traffic/RoadNetwork.h"

#include <limits>

namespace courier {
namespace {

constexpr float kUnreached = std::numeric_limits<float>::infinity();

struct RoadPoint {
    std::pair<int, int> road;
    Vec2 position;
};

RoadPoint NearestRoadPoint(const RoadNetwork& network, Vec2 point) {
    // Infinitely far away, so the first road always replaces it. Of roads equally near, the
    // earliest stays.
    RoadPoint nearest{{}, Vec2(kUnreached)};
    for (const auto& road : network.roads) {
        const Vec2 on = NearestOnSegment(point, network.junctions[road.first], network.junctions[road.second]);
        if (LengthSquared(on - point) < LengthSquared(nearest.position - point)) nearest = {road, on};
    }
    return nearest;
}

struct WayToGoal {
    float length = kUnreached;
    int next = -1;  ///< None at the ends of the goal's own road.
};

/// For every junction. A town has few enough of them to relax all roads until nothing improves.
std::vector<WayToGoal> WaysTo(const RoadNetwork& network, const RoadPoint& goal) {
    std::vector<WayToGoal> ways(network.junctions.size());
    for (const int end : {goal.road.first, goal.road.second}) {
        ways[end].length = glm::distance(network.junctions[end], goal.position);
    }
    // The exchange clears the flag before each pass, so the loop ends after the first pass that
    // changes nothing.
    for (bool improved = true; std::exchange(improved, false);) {
        for (const auto& [a, b] : network.roads) {
            const float length = glm::distance(network.junctions[a], network.junctions[b]);
            for (const auto& [from, to] : {std::pair(a, b), std::pair(b, a)}) {
                // The centimetre keeps rounding errors from passing as improvements. Where `to` is
                // still unreached, infinity is compared with infinity or less, and the road is
                // skipped.
                if (ways[to].length + length >= ways[from].length - 0.01f) continue;
                ways[from] = {ways[to].length + length, to};
                improved = true;
            }
        }
    }
    return ways;
}

}  // namespace

std::vector<Vec2> RoadNetwork::Route(Vec2 from, Vec2 to, Vec2 heading, float turnCost) const {
    if (roads.empty()) return {};
    const RoadPoint start = NearestRoadPoint(*this, from), goal = NearestRoadPoint(*this, to);
    // On a single road the way is the straight line between the two points, and neither `heading`
    // nor `turnCost` plays a part.
    if (start.road == goal.road) return {start.position, goal.position};

    const std::vector<WayToGoal> ways = WaysTo(*this, goal);
    const auto costVia = [&](int junction) {
        const Vec2 leg = junctions[junction] - start.position;
        // With a turnCost of 30, a junction 20 behind and 100 from the goal costs 150, and loses
        // to one 40 ahead and 105 from it, at 145. A zero heading never adds the cost.
        return glm::length(leg) + ways[junction].length + (glm::dot(leg, heading) < 0 ? turnCost : 0);
    };
    const int first = std::ranges::min({start.road.first, start.road.second}, {}, costVia);
    // The cheaper end is infinite only if both are, so the roads don't connect.
    if (ways[first].length == kUnreached) return {};

    std::vector<Vec2> route{start.position};
    for (int junction = first; junction >= 0; junction = ways[junction].next) route.push_back(junctions[junction]);
    route.push_back(goal.position);
    return route;
}

}  // namespace courier
