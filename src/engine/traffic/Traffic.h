#pragma once

#include "engine/core/World.h"
#include "engine/traffic/LaneGraph.h"
#include "engine/traffic/TrafficCar.h"

namespace courier {

/// Drives the cars on the World's RoadNetwork, as a World system. Cars keep their lane and their distance, and a
/// junction lets them in, first come first served, only when their way through is free and there is room beyond it.
class Traffic : public Object {
public:
    explicit Traffic(World& world);

    /// Cars brake for this node while it is active. `size` is its width and length.
    void AddObstacle(Node& node, Vec2 size) { obstacles_.push_back({node, size}); }
    const std::vector<TrafficCar*>& Cars() const { return cars_; }

private:
    friend class TrafficCar;

    struct Obstacle {
        Ref<Node> node;
        Vec2 size;
    };

    /// Puts the car in the middle of a lane that has no other.
    void Admit(TrafficCar& car);
    void Dismiss(TrafficCar& car);

    void Drive();
    void ApproachJunction(TrafficCar& car);
    bool IsFirstInLine(const TrafficCar& car) const;
    bool HasRoom(const Lane& lane) const;
    bool MustGiveWay(const TrafficCar& car) const;
    float FreeDistance(const TrafficCar& car) const;
    float WantedSpeed(const TrafficCar& car, float freeDistance) const;
    void Advance(TrafficCar& car, float distance);
    void EnterLane(TrafficCar& car, const Lane& lane, float distance);
    static Track::Point PointAhead(const TrafficCar& car, float distance);
    static float ToStopLine(const TrafficCar& car);

    const Clock& clock_;
    const LaneGraph graph_;
    Random random_;
    std::vector<TrafficCar*> cars_;
    std::vector<Obstacle> obstacles_;
    std::vector<Footprint> inTheWay_;  ///< This frame's cars, then its obstacles.
    uint64_t lastTicket_ = 0;
};

}  // namespace courier
