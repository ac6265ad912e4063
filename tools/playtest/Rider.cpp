/*
 * Rides a bike along the roads by choosing one frame's keys from the world as it stands. RideTo
 * plans a route when the door changes or the bike has strayed, aims at a point ahead, bends that
 * direction round obstacles and takes the lowest of several speed limits, and Drive turns the
 * result into held keys. The caller has to run one frame after each call, because the timers in
 * Drive count a frame per call. next_ is the end of the leg being ridden and is at least 1 once a
 * route is planned, which the methods that read the leg's start depend on.
 */
#include "playtest/Rider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/traffic/Traffic.h"
#include "game/bike/SimpleBikeController.h"
#include "scenes/Layers.h"

namespace courier {
namespace {

// Metres, seconds and degrees.
constexpr float kBraking = 7;
// Also the limit once no bend is left before the parking place.
constexpr float kCornerSpeed = 6;
constexpr float kCrawl = 2.5f;
constexpr float kHalfWidth = 0.5f;
constexpr float kParkedWithin = 2.5f;
constexpr float kShortOfDoor = 4, kOutFromDoor = 2;
// How much of the last road leg is cut off to cross over to the parking place.
constexpr float kLeaveLaneAt = 13;
constexpr float kLost = 14;
// How far ahead the present rate of turning is counted as already done.
constexpr float kSteeringLag = 0.16f;

// The speed from which braking at kBraking gets down to the given one within the distance: for 6
// m/s in 10 m, the root of 36 + 140, about 13.3. A negative distance counts as 0.
float SpeedToReach(float speed, float distance) {
    return std::sqrt(speed * speed + 2 * kBraking * std::max(distance, 0.0f));
}

Vec2 HeadingOf(const Node& node) {
    return Normalized(Flat(node.Forward()));
}

}  // namespace

bool Rider::Stop(SimpleBikeController& bike) {
    playtest_.HoldOnly({Key::Space});
    return std::abs(bike.CurrentSpeed()) < 0.1f;
}

bool Rider::RideTo(SimpleBikeController& bike, Vec2 door) {
    const Node& node = bike.GetNode();
    const Vec2 position = Flat(node.Position());
    // The order matters: Follow reads the route and moves next_ on, so it may only run when there
    // is a route to this very door.
    if (door != door_ || route_.empty() || Follow(position) > kLost) PlanRoute(node, door);
    if (glm::distance(position, route_.back()) < kParkedWithin || glm::distance(position, door) < kShortOfDoor) {
        return Stop(bike);
    }

    const float speed = std::abs(bike.CurrentSpeed());
    const Vec2 toAim = PointAhead(node, 4.5f + 0.5f * speed) - position;
    // The probe grows with speed, 12 m at 10 m/s, but ends with the route, so that things beyond
    // the parking place cause no swerve.
    const float range = std::min(4 + speed * 0.8f, glm::distance(position, route_.back()));
    const float turn = DeltaAngle(node.Yaw(), ClearestYaw(node, YawOf(AtHeight(toAim)), range));

    float wanted = SpeedForRoute(position);
    // The root makes even small turns cost speed: 17.5 degrees is half way down, at 11.25 m/s, and
    // 70 degrees gives the crawl.
    wanted = std::min(wanted, Lerp(20.0f, kCrawl, std::sqrt(std::abs(turn) / 70)));
    // Aims to be at 1.5 m/s two metres before whatever is straight ahead: an obstacle at 5 m
    // allows about 6.7 m/s.
    wanted = std::min(wanted, SpeedToReach(1.5f, FreeDistance(node, node.Yaw(), 30) - 2));
    if (WouldMeetACar(node, speed)) wanted = 0;
    Drive(bike, turn, wanted);
    return false;
}

void Rider::PlanRoute(const Node& bike, Vec2 door) {
    constexpr float kTurningRound = 30;
    const auto& roads = playtest_.GetWorld().Use<RoadNetwork>();
    door_ = door;
    route_ = roads.Route(Flat(bike.Position()), door, HeadingOf(bike), kTurningRound);
    next_ = 1;

    const Vec2 before = route_[route_.size() - 2], atDoor = route_.back();
    // Both directions need the route's end beside the door, so they are taken before that end is
    // moved.
    const Vec2 along = Normalized(atDoor - before), out = Normalized(atDoor - door);
    route_.back() -= along * std::min(kLeaveLaneAt, glm::distance(before, atDoor));
    route_.push_back(door - along * kShortOfDoor + out * kOutFromDoor);
}

// The next leg takes over once it is as near as the present one, with a centimetre of slack for
// the corner they share. Only neighbours are compared, so a later stretch that passes close by is
// not jumped to.
float Rider::Follow(Vec2 position) {
    const auto distanceToLeg = [&](size_t end) {
        return glm::distance(position, NearestOnSegment(position, route_[end - 1], route_[end]));
    };
    while (next_ + 1 < route_.size() && distanceToLeg(next_ + 1) <= distanceToLeg(next_) + 0.01f) ++next_;
    return distanceToLeg(next_);
}

Vec2 Rider::PointAhead(const Node& bike, float distance) const {
    // In its lane, or along the centre line, where there is just room between two cars.
    const float offset = IsLaneTaken(bike) ? 0 : playtest_.GetWorld().Use<RoadNetwork>().laneOffset;
    // From the nearest point of the present leg the distance is used up leg by leg: with 6 m left
    // on this one, 10 m ends 4 m into the next. The last leg gets no lane offset, as it leads to
    // the parking place.
    Vec2 point = NearestOnSegment(Flat(bike.Position()), route_[next_ - 1], route_[next_]);
    for (size_t end = next_; end < route_.size(); point = route_[end++]) {
        const Vec2 along = Normalized(route_[end] - point);
        const float length = glm::distance(point, route_[end]);
        if (distance < length)
            return point + along * distance + RightOf(along) * (end + 1 < route_.size() ? offset : 0);
        distance -= length;
    }
    return route_.back();
}

float Rider::SpeedForRoute(Vec2 position) const {
    float distance = 0;
    for (size_t end = next_; end + 1 < route_.size(); position = route_[end++]) {
        distance += glm::distance(position, route_[end]);
        const Vec2 in = Normalized(route_[end] - route_[end - 1]), out = Normalized(route_[end + 1] - route_[end]);
        // A dot product under 0.99 is a bend of more than about 8 degrees. Corner speed is due 8 m
        // before it, so a bend 28 m away allows about 17.8 m/s.
        if (glm::dot(in, out) < 0.99f) return SpeedToReach(kCornerSpeed, distance - 8);
    }
    return std::min(kCornerSpeed, SpeedToReach(1, glm::distance(position, route_.back()) - kParkedWithin));
}

bool Rider::IsLaneTaken(const Node& bike) const {
    const Vec2 position = Flat(bike.Position()), along = Normalized(route_[next_] - route_[next_ - 1]);
    return std::ranges::any_of(playtest_.GetWorld().Use<Traffic>().Cars(), [&](const TrafficCar* car) {
        const Vec2 center = car->GetFootprint().center;
        // Ahead is measured from the bike but aside from the centre line, so the bike's own change
        // of lane does not alter the answer.
        const float ahead = glm::dot(center - position, along),
                    aside = glm::dot(center - route_[next_], RightOf(along));
        return ahead > -3 && ahead < 30 && aside > 0.5f && aside < 3;
    });
}

/// Only cars that cross its way count: the others are steered round.
bool Rider::WouldMeetACar(const Node& bike, float speed) const {
    const Vec2 position = Flat(bike.Position()), heading = HeadingOf(bike);
    for (const TrafficCar* car : playtest_.GetWorld().Use<Traffic>().Cars()) {
        const Footprint& now = car->GetFootprint();
        // Slow cars, and those within about 18 degrees of the bike's line in either direction, are
        // left to the steering.
        if (car->Speed() < 1 || std::abs(glm::dot(now.heading, heading)) > 0.95f) continue;
        if (LengthSquared(now.center - position) > 40 * 40) continue;
        for (float time = 0.2f; time < 0.7f + speed / 12; time += 0.1f) {
            // The car is held still and the bike moved by their relative velocity, so the present
            // footprint serves for every moment tried.
            if (now.DistanceTo(position + (heading * speed - now.heading * car->Speed()) * time) < 1.2f) return true;
        }
    }
    return false;
}

float Rider::FreeDistance(const Node& bike, float yaw, float range) const {
    constexpr LayerMask kInTheWay = MaskOf(Layers::kWall) | MaskOf(Layers::kProp) | MaskOf(Layers::kCar);
    const Ray ray{bike.Position() + kUp * 0.7f, DirectionOfYaw(yaw)};
    const auto hit = playtest_.GetWorld().Use<Physics>().SphereCast(ray, kHalfWidth, range, kInTheWay);
    // A clear way gives exactly the range, which ClearestYaw tests for.
    return hit ? hit->distance : range;
}

float Rider::ClearestYaw(const Node& bike, float wantedYaw, float range) const {
    // The side that the bike already points to is tried first, so that it does not dither in front of an obstacle.
    const float side = DeltaAngle(wantedYaw, bike.Yaw()) < 0 ? -1 : 1;
    // Small swerves come first. With 90 wanted and the bike at 80, the side is -1 and the order is
    // 90, 86, 94.
    for (const float swerve : {0, 4, -4, 9, -9, 16, -16, 25, 40, -25, -40, 60, 85, -60, -85}) {
        if (FreeDistance(bike, wantedYaw + side * swerve, range) >= range) return wantedYaw + side * swerve;
    }
    return wantedYaw;
}

void Rider::Drive(SimpleBikeController& bike, float turn, float wantedSpeed) {
    const float speed = bike.CurrentSpeed();
    // Wanting to stand still resets the count, so waiting for a crossing car never ends in backing
    // off.
    stalledFor_ = std::abs(speed) < 0.4f && wantedSpeed > 0 ? stalledFor_ + Playtest::kFrame : 0;
    if (stalledFor_ > 1) {
        stalledFor_ = 0;
        reverseFor_ = 1.3f;
    }

    std::vector<Key> keys;
    if (reverseFor_ > 0) {
        reverseFor_ -= Playtest::kFrame;
        keys = {Key::S, turn > 0 ? Key::A : Key::D};
    } else {
        const float yawRate = glm::degrees(bike.GetNode().Get<RigidBody>()->AngularVelocity().y);
        // At 50 degrees a second, 8 degrees count as done, so the key is let go before the bike
        // swings past.
        const float stillToTurn = turn - yawRate * kSteeringLag;
        if (std::abs(stillToTurn) > 1.5f) keys.push_back(stillToTurn > 0 ? Key::D : Key::A);
        if (speed < wantedSpeed) keys.push_back(Key::W);
        // Between the wanted speed and 0.8 above it the bike coasts, instead of switching between
        // throttle and brake.
        if (speed > wantedSpeed + 0.8f) keys.push_back(Key::Space);
    }
    playtest_.HoldOnly(keys);
}

}  // namespace courier
