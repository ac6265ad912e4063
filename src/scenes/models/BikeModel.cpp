/*
 * Assembles the node tree of a bike from the design of its style, and returns pointers into that
 * tree. What leans hangs below one pivot, and what steers hangs below a node that turns with the
 * handlebar. The design fills a set of meshes and dials, which are then hung on the matching
 * nodes. The pivot and the steering have to come first, because the wheels, grips and needles are
 * placed below them.
 */
#include "scenes/models/BikeModel.h"

#include "engine/render/MeshRenderer.h"
#include "scenes/models/bikes/BikeFittings.h"
#include "scenes/models/bikes/BikeParts.h"
#include "scenes/models/bikes/DialNeedle.h"

namespace courier {
namespace {

constexpr float kEyePitch = 11.5f;

BikeDesign DesignOf(BikeStyle style) {
    switch (style) {
        case BikeStyle::Commuter:
            return CommuterDesign();
        case BikeStyle::Sports:
            return SportsDesign();
        case BikeStyle::Cruiser:
            return CruiserDesign();
        default:
            return ScooterDesign();
    }
}

/// The handlebar turns about the raked axis. The node below it undoes the rake, so that whatever is steered can be
/// placed in the bike's own space.
Node& BuildSteering(BikeModel& model, const BikeDesign& design) {
    // With A for the front axle and U for this turn, the head maps a point p to A + U⁻¹p, and the
    // steered node maps it to Up − UA; together they give back p. The axle itself lands on the
    // handlebar's origin, so steering turns the front wheel without shifting its centre.
    const Quat upright = Euler(design.rake, 0, 0);
    Node& head = model.leanPivot->CreateChild("SteeringHead", model.frontAxle, glm::inverse(upright));
    model.handlebar = &head.CreateChild("Handlebar");
    return model.handlebar->CreateChild("Steered", upright * -model.frontAxle, upright);
}

void BuildWheels(BikeModel& model, const BikeDesign& design, Node& steered) {
    // An anchor starts at its wheel's centre but is a sibling of the wheel, so it does not turn as
    // the wheel rolls.
    model.frontWheelAnchor = &steered.CreateChild("FrontWheelAnchor", model.frontAxle);
    model.frontWheel = &steered.CreateChild("FrontWheel", model.frontAxle);
    model.rearWheelAnchor = &model.leanPivot->CreateChild("RearWheelAnchor", model.rearAxle);
    model.rearWheel = &model.leanPivot->CreateChild("RearWheel", model.rearAxle);
    const MeshPtr wheel = BikeParts::Wheel(design.wheel);
    model.frontWheel->Add<MeshRenderer>(wheel);
    model.rearWheel->Add<MeshRenderer>(wheel);
}

void BuildNeedles(const BikeModel& model, const BikeDesign& design, const BikeMeshes& meshes, Node& steered) {
    for (const BikeMeshes::Dial& dial : meshes.dials) {
        Node& needle = steered.CreateChild("Dial", dial.center, design.FacingRider(dial.center)).CreateChild("Needle");
        // Scaling by the radius lets one mesh serve dials of any size. The parent holds the tilt
        // towards the rider, which leaves the needle's own rotation free.
        needle.SetLocalScale(Vec3(dial.radius));
        needle.Add<MeshRenderer>(BikeParts::Needle()).castsShadow = false;
        needle.Add<DialNeedle>().bike = model.visualBike;
    }
}

void BuildGrips(BikeModel& model, const BikeDesign& design, Node& steered) {
    // `side` mirrors both the place and the sweep across the bike's middle.
    const auto atGrip = [&](std::string name, float side) {
        return &steered.CreateChild(std::move(name), design.grip * Vec3(side, 1, 1), Euler(0, side * design.sweep, 0));
    };
    model.leftGrip = atGrip("LeftGrip", -1);
    model.rightGrip = atGrip("RightGrip", 1);
    model.leftHandTarget = atGrip("LeftHandTarget", -1);
    model.rightHandTarget = atGrip("RightHandTarget", 1);
}

}  // namespace

BikeModel BuildBikeModel(Node& parent, BikeStyle style) {
    const BikeDesign design = DesignOf(style);
    BikeModel model{.wheelRadius = design.wheel.radius, .frontAxle = design.FrontAxle(), .rearAxle = design.RearAxle()};
    model.visualBike = &parent.CreateChild("VisualBike");
    model.leanPivot = &model.visualBike->CreateChild("LeanPivot");
    model.eye = &model.leanPivot->CreateChild("Eye", design.Eye(), Euler(kEyePitch, 0, 0));
    Node& steered = BuildSteering(model, design);

    BikeMeshes meshes;
    design.build(design, meshes);
    model.leanPivot->CreateChild("Frame").Add<MeshRenderer>(meshes.frame.Finish());
    model.leanPivot->CreateChild("Lamps").Add<MeshRenderer>(meshes.lamps.Finish(), UnlitMaterial());
    steered.CreateChild("Bars").Add<MeshRenderer>(meshes.steered.Finish());

    BuildWheels(model, design, steered);
    BuildNeedles(model, design, meshes, steered);
    BuildGrips(model, design, steered);
    BuildDeliveryBox(model, design);
    BuildPhone(model, design, steered);
    BuildRiders(model, design);
    return model;
}

}  // namespace courier
