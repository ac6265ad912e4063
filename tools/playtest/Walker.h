#pragma once

#include "playtest/Playtest.h"

namespace courier {

/// The bot on foot: it turns the camera with a finger and walks with the keys. Each call is for one frame.
class Walker {
public:
    explicit Walker(Playtest& playtest) : playtest_(playtest) {}

    /// Goes there by the navigation mesh, stepping round what that does not know. True once within `reach`.
    bool WalkTo(const Vec3& place, float reach);
    /// Brings the middle of the screen onto the point.
    void LookAt(const Vec3& point);
    /// Degrees to the right and down.
    void Turn(float yaw, float pitch);
    void LiftFinger();

private:
    Vec3 NextCorner(const Vec3& from, const Vec3& place);

    Playtest& playtest_;
    std::optional<Vec2> finger_;
    Vec2 fingerStart_{0};
    std::vector<Vec3> path_;
    double pathTime_ = -1;
    float blockedFor_ = 0, sidestepFor_ = 0;
    int sidesteps_ = 0;
};

}  // namespace courier
