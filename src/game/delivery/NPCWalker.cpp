/*
 * Walks a figure from waypoint to waypoint, turning back at either end of the row. OnEnable sets
 * the course afresh, OnFrame moves and turns the figure, and AdvanceToNextPoint chooses the next
 * target once the current one is within reach.
 */
#include "game/delivery/NPCWalker.h"

#include "engine/animation/Animator.h"

namespace courier {
namespace {

/// Any nearer, in square metres, and the direction to a waypoint is too unsteady to turn to.
constexpr float kLeastTurnDistanceSquared = 0.0001f;

}  // namespace

void NPCWalker::OnCreate() {
    if (!animator) animator = GetNode().Get<Animator>();
    reachDistanceSqr_ = reachDistance * reachDistance;
}

void NPCWalker::OnEnable() {
    // One point leaves nowhere to pace to, and index 1 below would lie outside the list.
    if (points.size() < 2) {
        SetEnabled(false);
        return;
    }
    currentIndex_ = 1;
    direction_ = 1;
    currentTarget_ = points[currentIndex_];
    if (playAnimation && animator) {
        animator->SetEnabled(true);
        animator->Play(walkAnimName);
    }
}

void NPCWalker::OnDisable() {
    if (animator) animator->SetEnabled(false);
}

void NPCWalker::SetMovementActive(bool value) {
    SetEnabled(value);
    if (animator) animator->SetEnabled(value);
}

void NPCWalker::OnFrame() {
    if (!currentTarget_) return;

    Node& walker = GetNode();
    const Vec3 position = walker.Position();
    // Taken at the walker's own height, so a waypoint above or below it can still be reached.
    const Vec3 aim = AtHeight(Flat(currentTarget_->Position()), position.y);
    const float distanceSquared = LengthSquared(aim - position);
    if (distanceSquared <= reachDistanceSqr_) {
        AdvanceToNextPoint();
        return;
    }

    const float dt = GetClock().Delta();
    Quat rotation = walker.Rotation();
    if (distanceSquared > kLeastTurnDistanceSquared) {
        // At 60 frames a second the default 6 closes a tenth of the remaining turn in each frame,
        // so the turn slows as it nears its end.
        rotation = Slerp(rotation, LookRotation(aim - position), rotationSpeed * dt);
    }
    walker.SetPose(MoveTowards(position, aim, moveSpeed * dt), rotation);
}

void NPCWalker::AdvanceToNextPoint() {
    // With three points the targets run 1, 2, 1, 0, 1 and so on.
    if (currentIndex_ >= std::ssize(points) - 1) {
        direction_ = -1;
    } else if (currentIndex_ < 1) {
        direction_ = 1;
    }
    currentIndex_ += direction_;
    currentTarget_ = points[currentIndex_];
}

}  // namespace courier
