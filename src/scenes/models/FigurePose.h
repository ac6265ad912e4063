#pragma once

#include <array>

#include "engine/animation/Animator.h"
#include "scenes/models/Figure.h"
#include "scenes/models/FigureMeshes.h"

namespace courier {

/// How a person stands, in degrees and in metres at scale 1. Feet are placed and the knees follow, so that no blend
/// of two poses can push a foot through the ground. Pairs are left, then right.
struct FigurePose {
    struct Arm {
        float swing = 0;   ///< Forwards.
        float spread = 7;  ///< Away from the body.
        float turn = 0;    ///< Outwards, about the vertical.
        float elbow = 12;
    };

    struct Foot {
        float ahead = 0;  ///< Of the ankle, if the foot stood flat.
        float lift = 0;
        float pitch = 0;  ///< Positive stands it on its toe, negative on its heel.
    };

    float hipHeight = Anatomy::kHipHeight;
    float lean = 0, twist = 0, sway = 0;
    float nod = 0, glance = 0, tilt = 0;
    std::array<Arm, 2> arms;
    std::array<Foot, 2> feet;

    Pose Numbers() const;
    static FigurePose FromNumbers(const Pose& numbers);
    void ApplyTo(const Figure& figure) const;
};

/// Walking or running straight ahead at a speed in m/s, with the planted foot keeping pace with the ground.
FigurePose Stride(float speed, float phase);
/// Cycles of two steps a second. The left foot lands at phase 0 and the right at 0.5.
float Cadence(float speed);

}  // namespace courier
