#pragma once

#include "playtest/Rider.h"
#include "playtest/Walker.h"

namespace courier {

/// Plays the game. It may read anything, but acts only by keys and touches.
class Bot {
public:
    enum class Goal { Town, Riding, Offer, Accepted, PickedUp, Stored, Delivered };

    /// "town", "riding", "offer", "accepted", "picked-up", "stored" or "delivered".
    static std::optional<Goal> GoalNamed(std::string_view name);

    /// Plays on from wherever the game stands until the goal holds, and then lets go of everything.
    /// Throws std::runtime_error after 900 s.
    static void Play(Playtest& playtest, Goal goal);

private:
    Bot(Playtest& playtest, Goal goal) : playtest_(playtest), goal_(goal), rider_(playtest), walker_(playtest) {}

    bool HasReachedGoal();
    bool IsInterrupted();
    void Act();
    void AnswerPanel();
    void AwaitOrder();
    void Travel(const Vec3& door);
    void ServeOnFoot(const Vec3& door);
    void Mount();
    void UseBox(std::string_view label);
    /// Presses the interact button if it shows that label.
    bool Interact(std::string_view label);
    bool TryTap(std::string_view control);
    void LetGo();

    Playtest& playtest_;
    const Goal goal_;
    Rider rider_;
    Walker walker_;
    bool hasDelivered_ = false;
    double watchAdUntil_ = 0;  ///< Real time; only while it wants a reward.
};

}  // namespace courier
