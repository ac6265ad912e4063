/*
 * Builds the delivery box: an open tub, a hinged lid and a hint arrow floating above. The tub is
 * modelled about its centre and the lid about its hinge, so opening takes nothing but a rotation.
 * One Animator plays named tweens in degrees, which its callback writes to the lid; a second moves
 * the arrow. BuildDeliveryBox needs the model's leanPivot to exist already.
 */
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/Palette.h"
#include "scenes/models/ModelColors.h"
#include "scenes/models/Sculpt.h"
#include "scenes/models/bikes/BikeFittings.h"

namespace courier {
namespace {

using namespace ModelColors;
using namespace Sculpt;

const Vec3 kSize{0.48f, 0.36f, 0.42f};
constexpr float kLidHeight = 0.085f;
constexpr float kOpenDegrees = 88, kLidSeconds = 0.25f;
constexpr Section kRounded{16, 0.72f};
constexpr Color kShell = Palette::kAmber, kTrim = Palette::kRed, kLining = Color::Hex(0xC9D2DC);

/// The firm's badge: a covered dish in a hurry.
void AddBadge(MeshBuilder& mesh) {
    constexpr int kDomeCorners = 9;
    Spot(mesh, Vec3(0), Vec2(0.098f), kCream, 16);
    const Vec3 dish(-0.012f, -0.022f, 0.002f);
    std::vector<Vec3> dome;
    for (int i = 0; i < kDomeCorners; ++i) {
        // Eight steps of 22.5 degrees lead from the right over the top to the left. Dividing by
        // one less than the corners puts a point on both ends.
        dome.push_back(dish + AngleAxis(180.0f * i / (kDomeCorners - 1), kForward) * kRight * 0.054f);
    }
    mesh.Polygon(dome, Palette::kRed);
    Spot(mesh, dish + Vec3(0, 0.062f, 0), Vec2(0.012f), Palette::kRed, 6);
    Patch(mesh, dish - Vec3(0, 0.014f, 0), {0.128f, 0.014f}, Palette::kTeal);
    Patch(mesh, dish + Vec3(0.078f, 0.018f, 0), {0.034f, 0.009f}, Palette::kTeal);
    Patch(mesh, dish + Vec3(0.07f, 0.04f, 0), {0.046f, 0.009f}, Palette::kTeal);
}

MeshPtr TubMesh() {
    const Vec3 half = kSize / 2.0f;
    const float x = half.x - 0.012f, z = half.z - 0.012f, rim = half.y - kLidHeight;
    MeshBuilder mesh;
    // The rings climb the outside, step inwards at the rim and go back down, so one skin gives the
    // tub both its faces. The rim lies at 0.18 - 0.085 = 0.095, where the lid begins.
    Column(mesh,
           {{-half.y, x - 0.025f, z - 0.025f, kIron},
            {0.028f - half.y, x, z, kShell},
            {rim, x, z, kRubber},
            {rim, x - 0.02f, z - 0.02f, kLining},
            {0.04f - half.y, x - 0.03f, z - 0.03f, kLining.Shaded(0.7f)}},
           kRounded);
    // Yaw 0 is left out, since that side faces the rider. The 0.002 keeps the badge out of the
    // wall's own plane.
    for (const auto& [yaw, wall] : {std::pair{90.0f, x}, {180.0f, z}, {270.0f, x}}) {
        const auto side = mesh.Place(DirectionOfYaw(yaw) * (wall + 0.002f) - Vec3(0, 0.035f, 0), Euler(0, yaw, 0));
        AddBadge(mesh);
    }
    return mesh.Finish();
}

/// About its hinge, on the edge next to the rider.
MeshPtr LidMesh() {
    const float x = kSize.x / 2, z = kSize.z / 2;
    MeshBuilder mesh;
    // The last value moves the rings back by half the depth, which puts the hinge edge on the
    // origin. At 0.24 the half width overhangs the tub's 0.228 by 0.012.
    Column(mesh,
           {{0.03f, x - 0.03f, z - 0.03f, kLining, -z},
            {0, x - 0.02f, z - 0.02f, kTrim, -z},
            {0, x, z, kTrim, -z},
            {kLidHeight - 0.04f, x, z, kShell, -z},
            {kLidHeight - 0.01f, x - 0.02f, z - 0.02f, kShell, -z},
            {kLidHeight, x - 0.055f, z - 0.055f, kShell, -z}},
           kRounded);
    {
        const auto top = mesh.Place({0, kLidHeight + 0.002f, -z}, Euler(-90, 180, 0), Vec3(1.3f));
        AddBadge(mesh);
    }
    BothSides(mesh, [&] { mesh.Box({0.135f, -0.002f, -kSize.z + 0.006f}, {0.036f, 0.07f, 0.024f}, kChrome); });
    return mesh.Finish();
}

MeshPtr ArrowMesh() {
    const Color light = Palette::kGo, dark = light.Shaded(0.72f);
    std::vector<Ring> rings;
    // The first ring is a point at y 0, so the arrow points down. The two rings at 0.2 differ in
    // radius alone and form the flat back of the head.
    for (const auto& [y, r] : {std::pair{0.0f, 0.0f}, {0.2f, 0.16f}, {0.2f, 0.07f}, {0.38f, 0.07f}}) {
        rings.push_back({{r, y, 0}, {0, y, r}, {-r, y, 0}, {0, y, -r}});
    }
    MeshBuilder mesh;
    Skin(mesh, rings, [&](int band, int side) {
        return band % 2 ? light.MixedWith(kWhite, 0.4f) : side % 2 ? dark : light;
    });
    return mesh.Finish();
}

Node& BuildHintArrow(Node& parent, const Vec3& position) {
    Node& hint = parent.CreateChild("BoxHintArrow", position);
    Node& arrow = hint.CreateChild("Arrow");
    arrow.Add<MeshRenderer>(ArrowMesh(), UnlitMaterial()).castsShadow = false;
    Animator& bob = arrow.Add<Animator>();
    bob.restPose = {0};
    bob.AddState({.name = "Bob", .length = 1.8f, .loops = true, .sample = [](float phase, const Animator&, Pose& pose) {
                      pose[0] = phase;
                  }});
    bob.apply = [&arrow](const Pose& pose) {
        // This overwrites the arrow's position, hence the parent node that holds its place. As the
        // phase goes from 0 to 1 the arrow bobs twice and makes half a turn, which lays its four
        // alternating sides back onto themselves, so the loop has no jump.
        arrow.SetLocalPosition({0, 0.07f * std::sin(4 * kPi * pose[0]), 0});
        arrow.SetLocalRotation(AngleAxis(180 * pose[0], kUp));
    };
    hint.SetActive(false);
    return hint;
}

}  // namespace

void BuildDeliveryBox(BikeModel& model, const BikeDesign& design) {
    static const MeshPtr tubMesh = TubMesh(), lidMesh = LidMesh();
    model.boxSize = kSize;
    model.box = &model.leanPivot->CreateChild("DeliveryBox", design.rack + Vec3(0, kSize.y / 2, 0));
    model.box->Add<MeshRenderer>(tubMesh);
    Node& lid = model.box->CreateChild("Lid", {0, kSize.y / 2 - kLidHeight, kSize.z / 2});
    lid.Add<MeshRenderer>(lidMesh);

    Animator& animator = model.box->Add<Animator>();
    animator.AddTween("Closed", 0, 0, 0);
    animator.AddTween("BoxOpen", 0, kOpenDegrees, kLidSeconds);
    animator.AddTween("BoxClose", kOpenDegrees, 0, kLidSeconds);
    // The lid reaches backwards from its hinge, so a positive turn about the right axis raises its
    // rear edge.
    animator.apply = [&lid](const Pose& pose) { lid.SetLocalRotation(AngleAxis(pose[0], kRight)); };
    model.boxAnimator = &animator;
    model.boxHintArrow = &BuildHintArrow(*model.leanPivot, design.rack + Vec3(0, kSize.y + 0.18f, 0));
}

}  // namespace courier
