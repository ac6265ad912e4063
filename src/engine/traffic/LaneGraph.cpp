/*
 * Turns a road network into lanes that cars can follow and the turns that link them. Each road
 * gives two lanes, one each way, which stop short of the junctions. Every lane is then paired with
 * the lanes that leave the junction it leads to, and the turns of each junction are checked
 * against each other for conflicts.
 */
#include "engine/traffic/LaneGraph.h"

namespace courier {
namespace {

constexpr float kJunctionReach = 7;  ///< Metres from a junction's centre to where its turns begin.

Track Joining(const Lane& from, const Lane& to) {
    const Track::Point in = from.track.At(from.track.Length()), out = to.track.At(0);
    const float crossing = glm::dot(in.heading, RightOf(out.heading));
    // Near parallel lanes meet far away or nowhere, and the division below would blow up, so the
    // midpoint serves as the corner.
    if (std::abs(crossing) < 0.1f) return {in.position, (in.position + out.position) * 0.5f, out.position};
    // How far to go straight on before meeting the other lane's line. From (0, 0) heading (0, 1)
    // to (5, 5) heading (1, 0) it is 5, which puts the corner at (0, 5).
    const float toCorner = glm::dot(out.position - in.position, RightOf(out.heading)) / crossing;
    return {in.position, in.position + in.heading * toCorner, out.position};
}

void MarkConflicts(const std::vector<Turn*>& junction, float laneOffset) {
    // Just under the distance between two lanes: cars may pass each other going straight, but no closer.
    const float clearance = laneOffset * 1.95f;
    for (Turn* turn : junction) {
        for (const Turn* other : junction) {
            // Turns from one lane never conflict, while turns into the same lane always do, as
            // they end at the same point. Both orders are visited, so conflicts are mutual.
            if (turn->from != other->from && turn->track.ComesWithin(clearance, other->track)) {
                turn->conflicts.push_back(other);
            }
        }
    }
}

}  // namespace

LaneGraph::LaneGraph(const RoadNetwork& network) {
    // The junctions that each lane runs from and to, at the same index as in lanes_.
    std::vector<std::pair<int, int>> ends;
    for (const auto& [a, b] : network.roads) {
        for (const auto& [from, to] : {std::pair(a, b), std::pair(b, a)}) {
            const Vec2 heading = Normalized(network.junctions[to] - network.junctions[from]);
            const Vec2 side = RightOf(heading) * network.laneOffset;
            const Vec2 start = network.junctions[from] + heading * kJunctionReach + side;
            const Vec2 end = network.junctions[to] - heading * kJunctionReach + side;
            lanes_.push_back({Track(start, (start + end) * 0.5f, end)});
            ends.emplace_back(from, to);
        }
    }

    std::vector<std::vector<Turn*>> junctions(network.junctions.size());
    for (size_t in = 0; in < lanes_.size(); ++in) {
        for (size_t out = 0; out < lanes_.size(); ++out) {
            if (ends[in].second != ends[out].first || ends[in].first == ends[out].second) continue;
            // Lanes and turns point at each other. A deque keeps its elements in place as it grows
            // at the end; a vector would leave these pointers dangling.
            turns_.push_back({Joining(lanes_[in], lanes_[out]), &lanes_[in], &lanes_[out]});
            lanes_[in].turns.push_back(&turns_.back());
            junctions[ends[in].second].push_back(&turns_.back());
        }
    }
    for (const auto& junction : junctions) MarkConflicts(junction, network.laneOffset);
}

}  // namespace courier
