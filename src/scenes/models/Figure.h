#pragma once

#include <array>

#include "engine/core/Node.h"
#include "scenes/models/FigureLook.h"

namespace courier {

class Animator;

/// The joints of a person. Pairs are left, then right.
struct Figure {
    struct Limb {
        Node* upper = nullptr;   ///< Shoulder or hip.
        Node* middle = nullptr;  ///< Elbow or knee.
        Node* end = nullptr;     ///< Wrist or ankle.
    };

    Node* body = nullptr;  ///< Carries all the rest.
    Node* hips = nullptr;
    Node* chest = nullptr;
    Node* head = nullptr;
    std::array<Limb, 2> arms, legs;
    Node* parcel = nullptr;  ///< The parcel in its hands. Starts hidden.
};

/// Builds a person below `parent`, with the feet at its origin, facing +Z.
Figure BuildFigure(Node& parent, const FigureLook& look);

/// One arm alone, hanging from `shoulder`. `side` is −1 on the left and 1 on the right.
Figure::Limb BuildArm(Node& parent, const Vec3& shoulder, float side, const FigureLook& look);

/// Idles, walks, runs, jumps, falls and lands by the floats "Speed" (m/s) and "MotionSpeed" and the bools "Grounded",
/// "Jump", "FreeFall" and "Carrying". Carries the parcel on one raised hand.
/// Raises the events "OnFootstep" and "OnLand".
Animator& AddCourierAnimator(Node& node, const Figure& figure);

/// The states "Idle_Wait" (the first), "Idle_Hold" and "Walk", whose steps fit `walkSpeed` m/s. In all of them the
/// hands hold the parcel while it is shown.
Animator& AddTownspersonAnimator(Node& node, const Figure& figure, float walkSpeed);

}  // namespace courier
