/*
 * Plays a World forward inside the constructor and keeps four extremes of how its traffic behaved.
 * The world moves in steps of 0.05 s, and after every quarter second of them the cars are looked
 * at for standstill, turning, distance from the road and gaps to one another. What happens between
 * two looks goes unseen.
 */
#pragma once

#include <map>

#include "engine/traffic/Traffic.h"

namespace courier {

/// Runs a World for a while and notes the worst that its cars did.
struct TrafficWatch {
    float narrowestGap = 1e9f;         ///< From one car's outline to another car.
    float longestStandstill = 0;       ///< Seconds.
    float farthestFromCenterLine = 0;  ///< Of the nearest road.
    float fastestTurn = 0;             ///< Degrees a second.

    TrafficWatch(World& world, float seconds) {
        constexpr float kStep = 0.05f, kLookEvery = 0.25f;
        std::map<const TrafficCar*, std::pair<float, float>> stillAndYaw;
        const auto& cars = world.Use<Traffic>().Cars();
        // The starting yaw goes in first, or the first look would count the car's whole heading as
        // a turn.
        for (const TrafficCar* car : cars) stillAndYaw[car] = {0, car->GetNode().Yaw()};
        for (float time = 0; time < seconds; time += kLookEvery) {
            for (int step = RoundToInt(kLookEvery / kStep); step > 0; --step) world.Step(kStep);
            for (const TrafficCar* car : cars) {
                auto& [still, yaw] = stillAndYaw[car];
                // Three slow looks in a row make 0.75 s; one faster look starts again from zero.
                still = car->Speed() < 0.05f ? still + kLookEvery : 0;
                longestStandstill = std::max(longestStandstill, still);
                // The exchange hands out the yaw of the last look while storing the new one. A
                // turn of 10 degrees between looks counts as 40 a second.
                const float turned = DeltaAngle(std::exchange(yaw, car->GetNode().Yaw()), car->GetNode().Yaw());
                fastestTurn = std::max(fastestTurn, std::abs(turned) / kLookEvery);
                NotePlace(world.Use<RoadNetwork>(), car->GetFootprint());
                for (const TrafficCar* other : cars) {
                    if (other != car) NoteGap(car->GetFootprint(), other->GetFootprint());
                }
            }
        }
    }

private:
    void NotePlace(const RoadNetwork& network, const Footprint& car) {
        const Vec2 onRoad = network.Route(car.center, car.center).front();
        farthestFromCenterLine = std::max(farthestFromCenterLine, glm::distance(onRoad, car.center));
    }

    void NoteGap(const Footprint& a, const Footprint& b) {
        // Pairs more than 8 apart on either axis are skipped, so the gap stays at 1e9 if no two
        // cars come near.
        if (std::abs(a.center.x - b.center.x) > 8 || std::abs(a.center.y - b.center.y) > 8) return;
        // Tests the four corners and the middles of the two long sides of a against b. The caller
        // passes each pair both ways round, so the corners of b are tested against a as well.
        for (const float across : {-1.0f, 1.0f}) {
            for (const float along : {-1.0f, 0.0f, 1.0f}) {
                const Vec2 point =
                    a.center + RightOf(a.heading) * across * a.halfSize.x + a.heading * along * a.halfSize.y;
                narrowestGap = std::min(narrowestGap, b.DistanceTo(point));
            }
        }
    }
};

}  // namespace courier
