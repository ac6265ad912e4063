#pragma once

#include <deque>
#include <vector>

#include "engine/traffic/RoadNetwork.h"
#include "engine/traffic/Track.h"

namespace courier {

struct Turn;

/// One way along a road, from the edge of one junction to the edge of the next.
struct Lane {
    Track track;
    std::vector<const Turn*> turns;  ///< The ways on at its end.
};

struct Turn {
    Track track;
    const Lane* from;
    const Lane* to;
    std::vector<const Turn*> conflicts;  ///< Turns from other lanes that cannot be driven at the same time.
};

/// The lanes of a RoadNetwork and the turns between them. It has no U-turns, so the network has no dead ends.
class LaneGraph {
public:
    explicit LaneGraph(const RoadNetwork& network);
    LaneGraph(const LaneGraph&) = delete;

    const std::deque<Lane>& Lanes() const { return lanes_; }

private:
    std::deque<Lane> lanes_;
    std::deque<Turn> turns_;
};

}  // namespace courier
