#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace courier {

class Animator;

/// A pedestrian who paces up and down a row of waypoints, at the height where it stands.
class NPCWalker : public Component {
public:
    std::vector<Ref<Node>> points;  ///< At least two. It sets out for the second.
    float moveSpeed = 1.8f;
    float rotationSpeed = 6;  ///< The share of the remaining turn that it makes in a second.
    float reachDistance = 0.15f;
    Ref<Animator> animator;  ///< Taken from the node if not set.
    std::string walkAnimName = "Walk";
    bool playAnimation = true;

    void SetMovementActive(bool value);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void AdvanceToNextPoint();

    Ref<Node> currentTarget_;
    int currentIndex_ = 0;
    int direction_ = 1;
    float reachDistanceSqr_ = 0;
};

}  // namespace courier
