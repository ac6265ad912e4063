/*
 * Builds the phone, its holder on the handlebar and the animator that lifts the phone before the
 * rider's eye. The tweens run a share from 0, in the holder, to 1, raised, and Lift turns that
 * share into a parent and a pose. BuildPhone needs the model's leanPivot and eye beforehand, and
 * must itself come before the riders are built, as their gloves are fitted to the phone.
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

const Vec3 kBody{0.11f, 0.206f, 0.012f};
const Vec2 kScreen{0.1f, 0.19f};
constexpr float kRaiseSeconds = 0.25f;
/// In front of the eye: the glass spans 71 % of the view's height, and leaves room above it for the status line.
const Vec3 kRaised{0, -0.014f, 0.238f};

Ring RoundedRectangle(Vec2 size, float radius, float z) {
    constexpr int kCornerPoints = 4;
    Ring ring;
    for (int corner = 0; corner < 4; ++corner) {
        // The corners go round from the upper right by way of the left, in step with the angle
        // below: corner 1 is the upper left and covers 90 to 180 degrees.
        const Vec2 center = (size / 2.0f - radius) * Vec2(corner % 3 ? -1 : 1, corner < 2 ? 1 : -1);
        for (int i = 0; i < kCornerPoints; ++i) {
            // Four points at 0, 30, 60 and 90 degrees into the corner give 16 to a ring, whatever
            // its size, so that rings of different sizes match point for point.
            const float angle = kPi / 2 * (corner + float(i) / (kCornerPoints - 1));
            ring.emplace_back(center + radius * Vec2(std::cos(angle), std::sin(angle)), z);
        }
    }
    return ring;
}

MeshPtr PhoneMesh() {
    const Vec2 size(kBody);
    const float front = -kBody.z / 2;
    MeshBuilder mesh;
    // The first ring is 0.004 smaller and 0.002 further forward than the second, which bevels the
    // edge of the glass. The front is at negative z.
    Skin(mesh,
         {RoundedRectangle(size - 0.004f, 0.009f, front), RoundedRectangle(size, 0.011f, front + 0.002f),
          RoundedRectangle(size, 0.011f, -front)},
         [](int band, int) { return band < 0 ? Palette::kPanel.Shaded(0.6f) : kCream; });
    mesh.Panel({0, kScreen.y / 2 + 0.003f, front - 0.0005f}, {0.022f, 0.002f}, kSteel);
    mesh.Box({kBody.x / 2, 0.045f, 0}, {0.003f, 0.026f, 0.005f}, kSteel);
    return mesh.Finish();
}

/// A cradle about the phone's centre, on a stalk down to the bar.
MeshPtr HolderMesh() {
    MeshBuilder mesh;
    mesh.BeveledBox({0, -0.02f, 0.014f}, {0.1f, 0.15f, 0.014f}, 0.005f, kRubber);
    mesh.Box({0, -kBody.y / 2 - 0.003f, 0.004f}, {0.05f, 0.008f, 0.028f}, kRubber);
    BothSides(mesh, [&] { mesh.Box({kBody.x / 2 + 0.002f, -0.01f, 0.006f}, {0.008f, 0.04f, 0.028f}, kRubber); });
    Tube(mesh, {{0, -0.01f, 0.015f}, {0, -0.02f, 0.05f}, {0, -0.085f, 0.09f}}, 0.013f, kIron);
    return mesh.Finish();
}

/// Carries the phone from its holder, which turns with the bars, to its place before the eye, which does not.
void Lift(Node& phone, Node& holder, Node& eye, float share) {
    // At share 0 the phone hangs beside its holder and turns with the bars. Any greater share
    // moves it to the eye's parent, so steering no longer swings it directly.
    Node& carrier = share > 0 ? *eye.Parent() : *holder.Parent();
    if (phone.Parent() != &carrier) phone.SetParent(carrier);
    // The pose is written after the change of parent, so it has the last word on where the phone
    // is. At share 0 it equals the holder's, which hides the switch.
    phone.SetPose(Lerp(holder.Position(), eye.TransformPoint(kRaised), share),
                  Slerp(holder.Rotation(), eye.Rotation(), share));
}

}  // namespace

void BuildPhone(BikeModel& model, const BikeDesign& design, Node& steered) {
    const Vec3 mount(-0.135f, design.grip.y + 0.095f, design.grip.z + 0.03f);
    // Forward points away from the eye, which turns the screen, on the negative z side, towards
    // it.
    const Quat tilt = LookRotation(mount - design.Eye());
    model.phoneHolder = &steered.CreateChild("PhoneHolder", mount, tilt);
    model.phoneHolder->Add<MeshRenderer>(HolderMesh());
    model.phone = &steered.CreateChild("Phone", mount, tilt);
    model.phone->Add<MeshRenderer>(PhoneMesh());
    model.phoneSize = kBody;
    model.screen = &model.phone->CreateChild("Screen", {0, 0, -kBody.z / 2 - 0.001f});
    model.screenSize = kScreen;

    Animator& animator = model.leanPivot->CreateChild("PhoneArm").Add<Animator>();
    animator.unscaledTime = true;
    animator.AddTween("InHolder", 0, 0, 0);
    animator.AddTween("SetPhoneArm", 0, 1, kRaiseSeconds);
    animator.AddTween("ResetSetPhoneArm", 1, 0, kRaiseSeconds);
    // The three nodes are captured as they are now, so giving the model another phone or eye later
    // would not reach this callback.
    animator.apply = [phone = model.phone, holder = model.phoneHolder, eye = model.eye](const Pose& pose) {
        Lift(*phone, *holder, *eye, pose[0]);
    };
    model.phoneAnimator = &animator;
}

}  // namespace courier
