#include "engine/physics/CharacterBody.h"

#include "engine/physics/ColliderIndex.h"

namespace courier {
namespace {

constexpr float kStrideShare = 0.5f;    ///< Of the radius: no single move or shove can carry the axis into a wall.
constexpr float kFootShare = 0.7f;      ///< Of the radius: feet and head fit down a wall without catching on it.
constexpr float kSteepestFloor = 0.7f;  ///< The upward share of its normal.
constexpr float kSlack = 0.001f;
constexpr int kMostPushes = 10;
constexpr int kMostStrides = 200;

constexpr float kEscapeSpacing = 0.25f, kFarthestEscape = 40;
constexpr int kEscapeDirections = 16;

}  // namespace

/// One Move. Walls push the trunk aside, which reaches down to the step height; the feet find the floor below that.
struct CharacterBody::Walk {
    CharacterBody& body;
    ColliderIndex& index;
    Vec3 feet;
    std::vector<Collider*> nearby;
    std::vector<std::pair<Ref<Collider>, Vec3>> touched;  ///< With the way the body was going.
    Vec3 heading{0};

    RoundedBox TrunkAt(const Vec3& place) const {
        const float halfSpine = std::max(body.height - body.radius - body.stepHeight, 0.0f) * 0.5f;
        return {
            .center = place + kUp * (body.stepHeight + halfSpine), .halfSize = kUp * halfSpine, .radius = body.radius};
    }

    void LookAround(const Vec3& place, float distance) {
        nearby = index.Near(TrunkAt(place).Bounds().Grown(distance + body.stepHeight), body.blockedBy);
        std::erase(nearby, &body);
    }

    void Touch(Collider* collider, const Vec3& direction) {
        const bool known = std::ranges::any_of(touched, [&](const auto& touch) { return touch.first == collider; });
        if (!known && direction != Vec3(0)) touched.emplace_back(collider, direction);
    }

    /// How far and which way the collider pushes the trunk; nothing if it is a floor or a ceiling.
    Vec3 PushFrom(const Collider& collider, const Vec3& place) const {
        const SurfacePoint nearest = collider.WorldShape().NearestTo(TrunkAt(place));
        const bool isWall =
            std::abs(nearest.normal.y) < kSteepestFloor && nearest.point.y > place.y + body.stepHeight - kSlack;
        if (!isWall || nearest.distance > -kSlack * 0.1f) return Vec3(0);
        return Normalized(AtHeight(Flat(nearest.normal))) * -nearest.distance;
    }

    bool IsBuriedAt(const Vec3& place) const {
        return std::ranges::any_of(nearby, [&](const Collider* collider) {
            return collider->WorldShape().NearestTo(TrunkAt(place)).distance <= kSlack - body.radius;
        });
    }

    bool IsFreeAt(const Vec3& place) {
        LookAround(place, 0);
        return !IsBuriedAt(place) && std::ranges::all_of(nearby, [&](const Collider* collider) {
            return PushFrom(*collider, place) == Vec3(0);
        });
    }

    bool IsWalledOff(const Vec3& direction, float distance) const {
        const Ray ray{TrunkAt(feet).center, direction};
        return std::ranges::any_of(index.Along(ray, 0, distance, body.blockedBy), [&](const Collider* collider) {
            const auto hit = collider->WorldShape().Sweep(ray, 0, distance);
            return collider->isStatic && hit && hit->distance > 0;
        });
    }

    /// Out of whatever it is inside, to the nearest free place: sideways by choice, and never through another wall.
    void Escape() {
        for (float distance = kEscapeSpacing; distance <= kFarthestEscape; distance += kEscapeSpacing) {
            for (int i = 0; i <= kEscapeDirections; ++i) {
                const bool upwards = i == kEscapeDirections;
                const Vec3 way = upwards ? kUp * 0.25f : DirectionOfYaw(360.0f * float(i) / kEscapeDirections);
                if (!IsFreeAt(feet + way * distance) || (!upwards && IsWalledOff(way, distance))) continue;
                feet += way * distance;
                return;
            }
        }
    }

    /// Gives way to the deepest alone, or the seam between two walls would act as a corner.
    bool GiveWay(bool toStatic, float farthest) {
        Vec3 deepest(0);
        Collider* pusher = nullptr;
        for (Collider* collider : nearby) {
            const Vec3 push = collider->isStatic == toStatic ? PushFrom(*collider, feet) : Vec3(0);
            if (LengthSquared(push) <= LengthSquared(deepest)) continue;
            deepest = push;
            pusher = collider;
        }
        if (!pusher) return false;
        feet += ClampLength(deepest, farthest);
        Touch(pusher, heading);
        return true;
    }

    /// What moves pushes first, so that the town's walls have the last word.
    void ClearWalls() {
        for (int round = 0; round < kMostPushes; ++round) {
            const bool shoved = GiveWay(false, body.radius * kStrideShare);
            if (!GiveWay(true, body.radius) && !shoved) return;
        }
    }

    /// How far a ball the size of a foot gets from that height, straight up or down.
    float Probe(float fromHeight, float direction, float length) {
        const Ray ray{feet + kUp * fromHeight, kUp * direction};
        Collider* blocker = nullptr;
        for (Collider* collider : nearby) {
            const auto hit = collider->WorldShape().Sweep(ray, body.radius * kFootShare, length);
            if (!hit || hit->distance == 0) continue;
            length = hit->distance;
            blocker = collider;
        }
        if (blocker) Touch(blocker, ray.direction);
        return length;
    }

    void Stride(const Vec3& motion) {
        feet += AtHeight(Flat(motion));
        heading = Normalized(AtHeight(Flat(motion)));
        ClearWalls();
        const float foot = body.radius * kFootShare;
        if (motion.y > 0) feet.y += std::max(Probe(body.height - foot * 2, 1, motion.y + foot) - foot, 0.0f);
        // From a little higher than a step, so that a step of just that height is seen from above.
        const float lift = body.stepHeight + kSlack;
        feet.y += lift - Probe(lift + foot, -1, lift + std::max(-motion.y, 0.0f));
    }
};

void CharacterBody::Move(const Vec3& motion) {
    if (!IsActiveAndEnabled()) return;
    Node& node = GetNode();
    const Vec3 toFeet = node.Rotation() * center - kUp * (height * 0.5f);
    Walk walk{*this, *GetWorld().Use<Physics>().colliders_, node.Position() + toFeet};

    const float distance = glm::length(motion);
    const float reach = distance + radius * kStrideShare * kMostPushes;
    walk.LookAround(walk.feet, reach);
    if (walk.IsBuriedAt(walk.feet)) {
        walk.Escape();
        walk.LookAround(walk.feet, reach);
    }
    walk.ClearWalls();

    // Being shoved is not walking, so the velocity counts from here.
    const Vec3 start = walk.feet;
    const int strides = std::clamp(int(std::ceil(distance / (radius * kStrideShare))), 1, kMostStrides);
    const Vec3 stride = ClampLength(motion / float(strides), radius * kStrideShare);
    for (int i = 0; i < strides; ++i) walk.Stride(stride);
    node.SetPosition(walk.feet - toFeet);
    if (const float dt = GetClock().Delta(); dt > 0) velocity_ = (walk.feet - start) / dt;

    for (const auto& [collider, direction] : walk.touched) {
        for (size_t i = 0; collider && IsAlive() && i < node.Components().size(); ++i) {
            auto* listener = dynamic_cast<CharacterHitListener*>(node.Components()[i]);
            if (listener) listener->OnCharacterHit({*collider, direction});
        }
    }
}

}  // namespace courier
