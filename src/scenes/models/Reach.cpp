/*
 * Adds a TwoBoneIk to a limb's upper node and solves it at once, so the limb is posed when the
 * call returns.
 */
#include "scenes/models/Reach.h"

#include "engine/animation/TwoBoneIk.h"
#include "engine/render/MeshRenderer.h"

namespace courier {

TwoBoneIk& Reach(const Figure::Limb& limb, Node& target, const Vec3& bendTowards) {
    TwoBoneIk& ik = limb.upper->Add<TwoBoneIk>();
    ik.middle = limb.middle;
    ik.end = limb.end;
    ik.target = target;
    ik.bendTowards = bendTowards;
    ik.Solve();
    return ik;
}

void Grasp(const Figure::Limb& arm, const Glove& glove, Node& held, const Vec3& bendTowards) {
    arm.end->Get<MeshRenderer>()->mesh = glove.mesh;
    TwoBoneIk& ik = Reach(arm, held, bendTowards);
    ik.endOffset = glove.wrist;
    // Reach solved before the wrist offset was set, so the arm is solved again with it.
    ik.Solve();
}

}  // namespace courier
