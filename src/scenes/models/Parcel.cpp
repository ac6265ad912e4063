/*
 * Builds the parcel mesh and hangs it on nodes, either alone or held by two arms in front of an
 * eye. The mesh is a function static, so the parcels share it and the first call pays for it. The
 * held parcel must have its final place and tilt before the arms are grasped, because Grasp solves
 * them against it on the spot.
 */
#include "scenes/models/Parcel.h"

#include "engine/render/MeshRenderer.h"
#include "scenes/Palette.h"
#include "scenes/models/ModelColors.h"
#include "scenes/models/Reach.h"
#include "scenes/models/Sculpt.h"

namespace courier {
namespace {

using namespace ModelColors;

MeshPtr ParcelMesh() {
    constexpr float kLid = 0.06f, kRibbon = 0.035f;
    const Vec3 size = kParcelSize;
    const float top = size.y / 2;
    MeshBuilder mesh;
    mesh.BeveledBox({0, -0.01f, 0}, size - Vec3(0.016f, 0.02f, 0.016f), 0.008f, kCardboard);
    mesh.BeveledBox({0, top - kLid / 2, 0}, {size.x, kLid, size.z}, 0.008f, kCream);
    mesh.Box(Vec3(0), {kRibbon, size.y + 0.004f, size.z + 0.004f}, Palette::kRed);
    // Lower by 0.001 in all than the first ribbon, so their tops lie 0.0005 apart and do not
    // flicker where they cross.
    mesh.Box(Vec3(0), {size.x + 0.004f, size.y + 0.003f, kRibbon}, Palette::kRed);
    mesh.Ball({0, top + 0.012f, 0}, Vec3(0.018f), Palette::kRed.Shaded(0.85f), 6, 3);
    Sculpt::BothSides(mesh, [&] {
        const auto loop = mesh.Place({0, top + 0.008f, 0}, Euler(-14, 65, 0));
        Sculpt::Hull(mesh, {{0, 0.006f, 0, 0.01f}, {0.06f, 0.03f, -0.012f, 0.022f}, {0.08f, 0.018f, -0.004f, 0.014f}},
                     {6}, Palette::kRed);
    });
    return mesh.Finish();
}

}  // namespace

Node& BuildParcel(Node& parent, const Vec3& localPosition) {
    static const MeshPtr mesh = ParcelMesh();
    Node& parcel = parent.CreateChild("Parcel", localPosition);
    parcel.Add<MeshRenderer>(mesh);
    return parcel;
}

Node& BuildFirstPersonParcel(Node& eye) {
    Node& hands = eye.CreateChild("ParcelInHands");
    Node& parcel = BuildParcel(hands, {0, -0.345f, 0.72f});
    parcel.SetLocalRotation(Euler(-4, 0, 0));
    for (float side : Sculpt::kSides) {
        const Figure::Limb arm = BuildArm(hands, {side * 0.26f, -0.42f, 0.16f}, side, CourierLook());
        // The elbows point outwards and down, mirrored by `side`.
        Grasp(arm, GloveOnParcel(side), parcel, {side, -0.6f, 0});
    }
    // Arms without a body would throw an odd shadow.
    for (MeshRenderer* piece : hands.GetAllInChildren<MeshRenderer>(Inactive::Include)) piece->castsShadow = false;
    hands.SetActive(false);
    return hands;
}

}  // namespace courier
