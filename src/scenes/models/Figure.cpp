/*
 * Builds the joints of a person as a tree of nodes, from the body down through hips and chest to
 * the head and limbs, and hands back pointers into that tree. A joint sits at its parent's far
 * end, so turning it swings whatever hangs below. The scale is set on the body and reaches all the
 * rest.
 */
#include "scenes/models/Figure.h"

#include "engine/render/MeshRenderer.h"
#include "scenes/models/FigureMeshes.h"
#include "scenes/models/LevelOfDetail.h"
#include "scenes/models/Parcel.h"
#include "scenes/models/Sculpt.h"

namespace courier {
namespace {

using namespace Anatomy;

Node& AddJoint(Node& parent, std::string name, const Vec3& position, MeshPtr mesh) {
    Node& joint = parent.CreateChild(std::move(name), position);
    joint.Add<MeshRenderer>(std::move(mesh));
    return joint;
}

Figure::Limb BuildLeg(Node& hips, float side, const FigureLook& look) {
    Node& thigh = AddJoint(hips, "Thigh", {side * kHipSpread, 0, 0}, FigureMeshes::Thigh(look));
    Node& shin = AddJoint(thigh, "Shin", {0, -kThigh, 0}, FigureMeshes::Shin(look));
    return {&thigh, &shin, &AddJoint(shin, "Foot", {0, -kShin, 0}, FigureMeshes::Shoe(look))};
}

}  // namespace

// The shoulder is in the space of `parent`. `side` shapes the hand alone, so the caller must place
// the shoulder to match it.
Figure::Limb BuildArm(Node& parent, const Vec3& shoulder, float side, const FigureLook& look) {
    Node& upper = AddJoint(parent, "UpperArm", shoulder, FigureMeshes::UpperArm(look));
    Node& forearm = AddJoint(upper, "Forearm", {0, -kUpperArm, 0}, FigureMeshes::Forearm(look));
    return {&upper, &forearm, &AddJoint(forearm, "Hand", {0, -kForearm, 0}, FigureMeshes::Hand(look, side))};
}

Figure BuildFigure(Node& parent, const FigureLook& look) {
    Figure figure;
    figure.body = &parent.CreateChild("Figure");
    figure.body->SetLocalScale(Vec3(look.scale));
    figure.hips = &AddJoint(*figure.body, "Hips", {0, kHipHeight, 0}, FigureMeshes::Hips(look));
    figure.chest = &AddJoint(*figure.hips, "Chest", {0, kWaist, 0}, FigureMeshes::Chest(look));
    figure.head = &AddJoint(*figure.chest, "Head", {0, kNeckHeight, 0}, FigureMeshes::Head(look));
    for (size_t i = 0; i < Sculpt::kSides.size(); ++i) {
        const float side = Sculpt::kSides[i];
        // The chest mesh widens with the girth, so the shoulders move out with it. The hip joints
        // do not.
        figure.arms[i] = BuildArm(*figure.chest, {side * kShoulderSpread * look.girth, kShoulderHeight, 0}, side, look);
        figure.legs[i] = BuildLeg(*figure.hips, side, look);
    }
    // Hangs from the chest and not from a hand, so the arm poses have to reach for it.
    figure.parcel = &BuildParcel(*figure.chest, {0, 0.135f, 0.35f});
    figure.parcel->SetActive(false);
    // The silhouette is made in the body's own space, with the feet at zero, so it belongs on the
    // body and not on the hips.
    AddFarVersion(*figure.body, FigureMeshes::Silhouette(look), LevelOfDetail::kFigure);
    return figure;
}

}  // namespace courier
