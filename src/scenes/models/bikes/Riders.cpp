/*
 * Builds the two riders of a bike, a whole figure seen from outside and pairs of arms seen from
 * the rider's eye. Hands and feet are fitted to targets that belong to the bike or the phone, so
 * those must be in the model first. Both riders start hidden, and whoever uses the model has to
 * show the one it needs.
 */
#include "scenes/models/Reach.h"
#include "scenes/models/bikes/BikeFittings.h"
#include "scenes/models/bikes/RiderMotion.h"

namespace courier {
namespace {

/// From the eye, on the right. Further forward than a real shoulder, so that no upper arm fills the view.
const Vec3 kFirstPersonShoulder{0.27f, -0.41f, 0.2f};

/// Low, or the sleeve of the arm that holds the phone would lie across the view.
const Vec3 kPhoneElbow{-0.3f, -1, -0.3f};

Vec3 ElbowOut(float side) {
    return {side, -1.15f, -0.3f};
}

/// Returns the foot's target.
Node& PutFootOnPeg(const Figure::Limb& leg, Node& rider, const BikeDesign& design, float side) {
    // The design gives the right ankle; side -1 mirrors it, so 0.22 becomes -0.22. The toes turn
    // out by 10 degrees on either side.
    Node& peg = rider.CreateChild("FootTarget", design.ankle * Vec3(side, 1, 1), Euler(0, side * 10, 0));
    const Vec3 kneeOut(side * design.kneeSplay, 0.5f, 1);
    Reach(leg, peg, kneeOut);
    return peg;
}

void BuildThirdPersonRider(BikeModel& model, const BikeDesign& design) {
    Node& rider = model.leanPivot->CreateChild("RiderTps");
    const Figure figure = BuildFigure(rider, CourierLook());
    figure.hips->SetLocalPosition(design.hips);
    figure.chest->SetLocalRotation(Euler(design.lean, 0, 0));
    // Undoes the chest's lean, so that the head looks straight ahead.
    figure.head->SetLocalRotation(Euler(-design.lean, 0, 0));
    Grasp(figure.arms[0], GloveOnGrip(-1), *model.leftHandTarget, ElbowOut(-1));
    Grasp(figure.arms[1], GloveOnGrip(1), *model.rightHandTarget, ElbowOut(1));
    // The left target is kept because RiderMotion moves it to the road at a stop; the right foot
    // stays on its peg.
    Node& leftFoot = PutFootOnPeg(figure.legs[0], rider, design, -1);
    PutFootOnPeg(figure.legs[1], rider, design, 1);

    RiderMotion& motion = rider.Add<RiderMotion>();
    motion.handlebar = model.handlebar;
    motion.hips = figure.hips;
    motion.chest = figure.chest;
    motion.head = figure.head;
    motion.footTarget = leftFoot;
    motion.seat = design.hips;
    // Taken from the target itself, so that the foot at rest is exactly where the leg was fitted.
    motion.peg = leftFoot.LocalPosition();
    motion.lean = design.lean;
    rider.SetActive(false);
    model.riderTps = &rider;
}

void BuildFirstPersonRider(BikeModel& model, const BikeDesign& design) {
    const auto addArm = [&](Node& hands, float side, const Glove& glove, Node& held, const Vec3& elbow) {
        const Vec3 shoulder = design.Eye() + kFirstPersonShoulder * Vec3(side, 1, 1);
        Grasp(BuildArm(hands, shoulder, side, CourierLook()), glove, held, elbow);
    };
    model.riderFps = &model.leanPivot->CreateChild("RiderFps");
    // There are two sets of arms, as the left hand holds either the grip or the phone. The right
    // arm is the same in both, so switching sets does not move it.
    model.normalHandsMesh = &model.riderFps->CreateChild("NormalHands");
    addArm(*model.normalHandsMesh, -1, GloveOnGrip(-1), *model.leftHandTarget, ElbowOut(-1));
    addArm(*model.normalHandsMesh, 1, GloveOnGrip(1), *model.rightHandTarget, ElbowOut(1));
    model.phoneHandsMesh = &model.riderFps->CreateChild("PhoneHands");
    addArm(*model.phoneHandsMesh, -1, GloveOnPhone(model.phoneSize), *model.phone, kPhoneElbow);
    addArm(*model.phoneHandsMesh, 1, GloveOnGrip(1), *model.rightHandTarget, ElbowOut(1));
    // The normal hands stay active within the hidden rider, so showing the rider shows them at the
    // grips.
    model.phoneHandsMesh->SetActive(false);
    model.riderFps->SetActive(false);
}

}  // namespace

void BuildRiders(BikeModel& model, const BikeDesign& design) {
    BuildThirdPersonRider(model, design);
    BuildFirstPersonRider(model, design);
}

}  // namespace courier
