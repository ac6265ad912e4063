#include "engine/traffic/Traffic.h"

#include "engine/core/Log.h"

namespace courier {
namespace {

// Metres and seconds.
constexpr float kAcceleration = 2.8f;
constexpr float kEasyBraking = 3.5f;
constexpr float kHardBraking = 14;
constexpr float kTurnSpeed = 4.2f;
constexpr float kStopLine = 2.6f;  ///< Before the lane's end, so that a waiting car leaves the crossing free.
constexpr float kQueueFrom = 14;   ///< Before the stop line: early enough to roll through a free junction.
constexpr float kRoomPerCar = 8;
constexpr float kLookAhead = 18;
constexpr float kLookStep = 0.5f;
constexpr float kSideMargin = 0.4f;
constexpr float kBumperGap = 2;

}  // namespace

Traffic::Traffic(World& world)
    : clock_(world.GetClock()), graph_(world.Use<RoadNetwork>()), random_(world.GetRandom().Int(0, 1 << 30)) {
    world.At(Phase::BeforePhysics).Add(*this, &Traffic::Drive);
}

void Traffic::Admit(TrafficCar& car) {
    std::vector<const Lane*> empty;
    for (const Lane& lane : graph_.Lanes()) {
        const auto uses = [&](const TrafficCar* other) { return other->lane_ == &lane || other->turn_->to == &lane; };
        if (std::ranges::none_of(cars_, uses)) empty.push_back(&lane);
    }
    if (empty.empty()) return Log::Warning("There is no free lane for {}", car.GetNode().name);
    const Lane& lane = *random_.Pick(empty);
    cars_.push_back(&car);
    EnterLane(car, lane, lane.track.Length() / 2);
    Advance(car, 0);
}

void Traffic::Dismiss(TrafficCar& car) {
    std::erase(cars_, &car);
}

void Traffic::Drive() {
    const float dt = clock_.Delta();
    if (dt <= 0) return;

    inTheWay_.clear();
    for (const TrafficCar* car : cars_) inTheWay_.push_back(car->footprint_);
    for (const auto& [node, size] : obstacles_) {
        if (node && node->IsActiveInHierarchy()) {
            inTheWay_.push_back({Flat(node->Position()), Flat(DirectionOfYaw(YawOf(node->Forward()))), size * 0.5f});
        }
    }

    for (TrafficCar* car : cars_) {
        if (!car->mayTurn_) ApproachJunction(*car);
        const float free = FreeDistance(*car);
        const float wanted = WantedSpeed(*car, free);
        // Eased both ways, since what lies ahead is known only to the nearest step.
        const float rate =
            wanted > car->speed_ ? kAcceleration : std::clamp((car->speed_ - wanted) * 12, kEasyBraking, kHardBraking);
        car->speed_ = MoveTowards(car->speed_, wanted, rate * dt);
        // The gap to the bumper is a comfort; this is the limit.
        car->speed_ = std::min(car->speed_, std::max(free + kBumperGap / 2, 0.0f) / dt);
        if (car->speed_ > 0) Advance(*car, car->speed_ * dt);
    }
}

float Traffic::ToStopLine(const TrafficCar& car) {
    return car.lane_->track.Length() - kStopLine - car.size.y / 2 - car.distance_;
}

void Traffic::ApproachJunction(TrafficCar& car) {
    const bool queues = car.driving_ && ToStopLine(car) < kQueueFrom && IsFirstInLine(car);
    // With its exit full it thinks again, and holds nobody up meanwhile: so a jam cannot close into a ring.
    if (!queues || !HasRoom(*car.turn_->to)) {
        if (queues) car.turn_ = random_.Pick(car.lane_->turns);
        car.ticket_ = 0;
        return;
    }
    if (car.ticket_ == 0) car.ticket_ = ++lastTicket_;
    car.mayTurn_ = !MustGiveWay(car);
}

bool Traffic::IsFirstInLine(const TrafficCar& car) const {
    return std::ranges::none_of(cars_, [&](const TrafficCar* other) {
        return other->lane_ == car.lane_ && other->distance_ > car.distance_ && !other->mayTurn_;
    });
}

bool Traffic::HasRoom(const Lane& lane) const {
    const auto taken = std::ranges::count_if(cars_, [&](const TrafficCar* other) {
        return other->lane_ == &lane || (other->mayTurn_ && other->turn_->to == &lane);
    });
    return float(taken + 1) * kRoomPerCar <= lane.track.Length() - kStopLine;
}

bool Traffic::MustGiveWay(const TrafficCar& car) const {
    return std::ranges::any_of(cars_, [&](const TrafficCar* other) {
        const bool comesFirst = other->mayTurn_ || (other->ticket_ != 0 && other->ticket_ < car.ticket_);
        return comesFirst && std::ranges::count(car.turn_->conflicts, other->turn_) > 0;
    });
}

Track::Point Traffic::PointAhead(const TrafficCar& car, float distance) {
    distance += car.distance_;
    for (const Track* track : {&car.lane_->track, &car.turn_->track}) {
        if (distance <= track->Length()) return track->At(distance);
        distance -= track->Length();
    }
    return car.turn_->to->track.At(distance);
}

/// How far the car may go on before it has to be standing.
float Traffic::FreeDistance(const TrafficCar& car) const {
    const Footprint& own = car.footprint_;
    const float reach = own.halfSize.x + kSideMargin;
    float free = car.mayTurn_ ? kLookAhead : std::min(ToStopLine(car), kLookAhead);
    for (const Footprint& other : inTheWay_) {
        const Vec2 offset = other.center - own.center;
        const float range = free + kBumperGap + own.halfSize.y + other.halfSize.y + reach;
        if (LengthSquared(offset) > range * range || glm::dot(offset, own.heading) <= 0) continue;

        // A disc as wide as the car is rolled along its way from the front bumper on.
        for (float ahead = 0; ahead < free + kBumperGap;) {
            const float clear = other.DistanceTo(PointAhead(car, own.halfSize.y - reach + ahead).position) - reach;
            if (clear < 0.02f) free = ahead - kBumperGap;
            ahead += std::max(clear, kLookStep);
        }
    }
    return free;
}

float Traffic::WantedSpeed(const TrafficCar& car, float freeDistance) const {
    if (!car.driving_) return 0;
    const auto slowingTo = [](float speed, float distance) {
        return std::sqrt(speed * speed + 2 * kEasyBraking * std::max(distance, 0.0f));
    };
    const float speed = std::min(car.cruiseSpeed, slowingTo(0, freeDistance));
    if (car.turn_->track.IsStraight()) return speed;
    return std::min(speed, slowingTo(kTurnSpeed, car.lane_->track.Length() - car.distance_));
}

void Traffic::Advance(TrafficCar& car, float distance) {
    car.distance_ += distance;
    // The junction is given up only when the car's tail has left it.
    const float intoNextLane = car.distance_ - car.lane_->track.Length() - car.turn_->track.Length();
    if (intoNextLane > car.size.y / 2) EnterLane(car, *car.turn_->to, intoNextLane);

    // Both axles stay on the line, so the car steers into a bend as a real one does.
    const float axle = car.size.y * 0.3f;
    const Vec2 front = PointAhead(car, axle).position, rear = PointAhead(car, -axle).position;
    car.footprint_ = {(front + rear) * 0.5f, Normalized(front - rear), car.size * 0.5f};
    car.GetNode().SetPose(AtHeight(car.footprint_.center), AngleAxis(YawOf(AtHeight(car.footprint_.heading)), kUp));
}

void Traffic::EnterLane(TrafficCar& car, const Lane& lane, float distance) {
    car.lane_ = &lane;
    car.turn_ = random_.Pick(lane.turns);
    car.distance_ = distance;
    car.mayTurn_ = false;
    car.ticket_ = 0;
}

}  // namespace courier
