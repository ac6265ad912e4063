#pragma once

#include "engine/core/Component.h"

namespace courier {

/// Bends a limb in the Pose phase so that its end holds on to a target: a hand on a grip, a boot on a peg.
/// It sits on the limb's first joint. Each bone hangs along its joint's −Y, and the middle joint is a hinge about X.
class TwoBoneIk : public Component {
public:
    Ref<Node> middle;  ///< The elbow or knee: a child of this node.
    Ref<Node> end;     ///< The wrist or ankle: a child of `middle`. It also takes the target's rotation.
    Ref<Node> target;
    Vec3 endOffset{0};           ///< Where the end joint belongs, in the target's space.
    Vec3 bendTowards{0, 0, -1};  ///< Where the middle joint points, in the space of this node's parent.

    /// Poses the limb now. It points straight at a target that is out of reach.
    void Solve();

private:
    int CreationRank() const override { return kEngineRank; }
    void OnEnable() override;
    void OnDisable() override;
};

/// The angles of a two-boned limb whose ends are a given distance apart, in degrees.
struct LimbBend {
    float swing = 0;  ///< Between the first bone and the line from end to end.
    float fold = 0;   ///< Of the middle joint; 0 is straight.
};

LimbBend BendLimb(float firstLength, float secondLength, float distance);

}  // namespace courier
