/*
 * Moves the character on foot by keys and turns the camera by dragging a finger from the "look"
 * control, one frame per call. WalkTo takes the next corner of a navigation path, turns towards
 * it, walks once it roughly faces it, and sidesteps when it gets nowhere. The finger stays down
 * between calls, so LiftFinger has to end the drag.
 */
#include "playtest/Walker.h"

#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/CharacterBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "playtest/Sight.h"

namespace courier {
namespace {

// Not the finger that Playtest::Tap uses, so a tap during a drag is a touch of its own.
constexpr int kLookFinger = 901;
/// Screen heights of drag for each degree that is left to turn, in one frame; gentle enough not to overshoot.
constexpr float kDragPerDegree = 0.002f;
constexpr float kLongestDrag = 0.3f;  ///< Screen heights.
// Degrees, positive downwards.
constexpr float kWalkingPitch = 10;

// Yaw, then pitch; the pitch is signed, so 350 reads as -10.
Vec2 CameraAngles(World& world) {
    const Vec3 angles = EulerAngles(Camera::Main(world)->GetNode().Rotation());
    return {angles.y, DeltaAngle(0, angles.x)};
}

}  // namespace

bool Walker::WalkTo(const Vec3& place, float reach) {
    const Node& player = *PlayerNode();
    const float distance = glm::length(Flat(place - player.Position()));
    if (distance < reach) {
        playtest_.HoldOnly({});
        return true;
    }

    const Vec2 camera = CameraAngles(playtest_.GetWorld());
    const float turn = DeltaAngle(camera.x, YawOf(NextCorner(player.Position(), place) - player.Position()));
    Turn(turn, kWalkingPitch - camera.y);

    const bool walks = std::abs(turn) < 30;
    // Standing still counts as blocked only while it means to walk, not while it turns on the
    // spot.
    const bool blocked = walks && glm::length(Flat(player.Get<CharacterBody>()->Velocity())) < 1;
    blockedFor_ = blocked ? blockedFor_ + Playtest::kFrame : 0;
    if (blockedFor_ > 0.4f) {
        blockedFor_ = 0;
        // The lengths cycle through 0.4, 0.7 and 1.0 s, and the side changes after every three, so
        // a repeated attempt differs from the last.
        sidestepFor_ = 0.4f + 0.3f * float(++sidesteps_ % 3);
    }

    if (sidestepFor_ > 0) {
        sidestepFor_ -= Playtest::kFrame;
        playtest_.HoldOnly({sidesteps_ / 3 % 2 ? Key::A : Key::D, Key::LeftShift});
    } else if (!walks) {
        playtest_.HoldOnly({});
    } else {
        playtest_.HoldOnly(distance > reach + 2 ? std::vector{Key::W, Key::LeftShift} : std::vector{Key::W});
    }
    return false;
}

Vec3 Walker::NextCorner(const Vec3& from, const Vec3& place) {
    World& world = playtest_.GetWorld();
    // A path is kept for a quarter of a second, and corners closer than 0.7 m are dropped from it
    // meanwhile.
    if (world.GetClock().WallTime() > pathTime_ + 0.25) {
        pathTime_ = world.GetClock().WallTime();
        path_ = world.Use<Navigation>().FindPath(from, place);
    }
    while (path_.size() > 1 && glm::length(Flat(path_[1] - from)) < 0.7f) path_.erase(path_.begin());
    // The first point is the one just left, the second the corner to make for. A path of two
    // points or fewer leads straight to the place.
    return path_.size() > 2 ? path_[1] : place;
}

void Walker::LookAt(const Vec3& point) {
    World& world = playtest_.GetWorld();
    const Vec3 sight = point - Camera::Main(world)->GetNode().Position();
    const Vec2 camera = CameraAngles(world);
    Turn(DeltaAngle(camera.x, YawOf(sight)), glm::degrees(std::atan2(-sight.y, glm::length(Flat(sight)))) - camera.y);
}

// The first call only puts the finger down, and later ones drag it by at most 40 degrees' worth,
// 0.08 screen heights. After too long a drag it is lifted, and the next call starts again from the
// centre.
void Walker::Turn(float yaw, float pitch) {
    Input& input = playtest_.GetWorld().Use<Input>();
    const float height = float(playtest_.GetWorld().Use<Screen>().size.y);
    if (!finger_) {
        const auto area = playtest_.FindControl("look");
        if (!area) return;
        finger_ = fingerStart_ = area->Center();
        input.FeedTouchDown(kLookFinger, *finger_);
    } else if (glm::distance(*finger_, fingerStart_) > kLongestDrag * height) {
        LiftFinger();
    } else {
        *finger_ += ClampLength(Vec2(yaw, -pitch), 40) * kDragPerDegree * height;
        input.FeedTouchMove(kLookFinger, *finger_);
    }
}

void Walker::LiftFinger() {
    if (finger_) playtest_.GetWorld().Use<Input>().FeedTouchUp(kLookFinger, *finger_);
    finger_.reset();
}

}  // namespace courier
