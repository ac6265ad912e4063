/*
 * Holds a style with a long wheelbase and a low seat, as measures plus the Build function they
 * point to. Build fills the frame mesh and then has AddFront fill the steered one, so that bars,
 * lamps, dial and front guard turn together. The exhausts and the rear arm are mirrored in one
 * BothSides call. That arm is drawn here without springs, instead of through AddRearSuspension.
 */
#include "scenes/Palette.h"
#include "scenes/models/ModelColors.h"
#include "scenes/models/Sculpt.h"
#include "scenes/models/bikes/BikeParts.h"

namespace courier {
namespace {

using namespace BikeParts;
using namespace ModelColors;
using namespace Sculpt;

constexpr Color kPaint = Color::Hex(0xA32638);

void AddBodywork(MeshBuilder& mesh, const BikeDesign& bike) {
    StripedHull(mesh,
                {{-0.1f, 0.05f, 0.62f, 0.68f},
                 {0.04f, 0.14f, 0.62f, 0.78f},
                 {0.22f, 0.2f, 0.64f, 0.88f},
                 {0.36f, 0.18f, 0.68f, 0.91f},
                 {0.46f, 0.08f, 0.75f, 0.87f}},
                {12, 0.1f}, kPaint, kCream);
    mesh.Rod({0, 0.87f, 0.28f}, {0, 0.912f, 0.27f}, 0.042f, 0.036f, kChrome, 10);
    // The top falls from 0.79 at the back to 0.64 at z = −0.2 and then rises again, which leaves a
    // hollow near the hips at z = −0.27.
    Hull(mesh,
         {{-0.57f, 0.13f, 0.66f, 0.79f},
          {-0.49f, 0.2f, 0.6f, 0.77f},
          {-0.36f, 0.21f, 0.56f, 0.66f},
          {-0.2f, 0.17f, 0.56f, 0.64f},
          {-0.04f, 0.08f, 0.58f, 0.67f}},
         {8, 0.35f}, kLeather);
    mesh.BeveledBox({0, 0.46f, -0.32f}, {0.26f, 0.22f, 0.26f}, 0.05f, kPaint);
    // The guard's edges dip to 0.385 − 0.6 × 0.15 = 0.295, inside the tread's 0.32, but they stand
    // 0.15 out, clear of the tyre's half width of 0.088.
    Arch(mesh, bike.RearAxle(), 0.385f, 0.15f, {35, 178}, kPaint);
    Tube(mesh, {bike.OnFork(0.86f), {0, 0.3f, 0.42f}, {0, 0.18f, 0.3f}, {0, 0.18f, -0.35f}}, 0.03f, kRubber);
}

void AddSaddlebags(MeshBuilder& mesh) {
    BothSides(mesh, [&] {
        mesh.BeveledBox({0.23f, 0.55f, -0.87f}, {0.15f, 0.26f, 0.4f}, 0.04f, kLeather);
        // The straps reach 0.005 beyond the bag, 0.31 against 0.305 at the side and 0.685 against
        // 0.68 on top, so they show on its surface.
        for (float z : {-0.78f, -0.96f}) mesh.Box({0.245f, 0.61f, z}, {0.13f, 0.15f, 0.03f}, kCardboard);
    });
}

void AddFront(BikeMeshes& meshes, const BikeDesign& bike) {
    MeshBuilder& mesh = meshes.steered;
    AddFork(mesh, bike, 0.94f, kChrome);
    Arch(mesh, bike.FrontAxle(), 0.375f, 0.115f, {35, 180}, kPaint);
    const Vec3 lamp = bike.OnFork(0.89f) + Vec3(0, 0, 0.2f);
    AddHeadlamp(mesh, lamp, 0.115f, kChrome);
    BothSides(mesh, [&] { mesh.Ball(lamp + Vec3(0.17f, -0.07f, -0.05f), Vec3(0.05f), kHeadlamp, 6, 4); });
    AddBars(mesh, bike, bike.OnFork(0.98f), kLeather);
    AddDial(meshes, bike, bike.OnFork(1.07f) + Vec3(0, 0, 0.05f), 0.068f, kCream, kInk);
    AddMirrors(mesh, bike, {0.062f, 0.05f}, kSteel);
}

void Build(const BikeDesign& bike, BikeMeshes& meshes) {
    MeshBuilder& mesh = meshes.frame;
    AddBodywork(mesh, bike);
    AddSaddlebags(mesh);
    AddEngine(mesh, {0, 0.32f, 0.1f}, {-27, 27});
    BothSides(mesh, [&] {
        Tube(mesh, {{0.07f, 0.53f, 0.24f}, {0.15f, 0.44f, 0.31f}, {0.18f, 0.24f, 0.2f}, {0.2f, 0.24f, -0.45f}}, 0.028f,
             kChrome);
        AddSilencer(mesh, {0.2f, 0.24f, -0.38f}, {0.23f, 0.3f, -1.2f}, 0.052f, kChrome);
        // The arm's inner side is at 0.12 − 0.03 = 0.09, just outside the tyre's 0.088.
        Tube(mesh, {bike.RearAxle() + Vec3(0.12f, 0, 0), {0.11f, 0.34f, -0.2f}}, 0.03f, kIron, 4);
    });
    AddFootPegs(mesh, bike);
    AddRack(mesh, bike, {0.13f, 0.66f, -0.83f});
    AddTail(meshes, {0, 0.63f, -1.19f});
    AddFront(meshes, bike);
}

}  // namespace

BikeDesign CruiserDesign() {
    // The rack's deck spans 0.766 to 0.79. That clears the rear guard, whose crown is at most 0.32
    // + 0.385 + 0.3 × 0.15 = 0.75.
    return {.wheel = {0.32f, 0.088f, 12, 0.01f, kChrome, kCream},
            .wheelbase = 1.64f,
            .rake = 31,
            .grip = {0.36f, 1.1f, 0.18f},
            .sweep = 22,
            .hips = {0, 0.73f, -0.27f},
            .lean = 3,
            .ankle = {0.27f, 0.4f, 0.27f},
            .kneeSplay = 0.8f,
            .rack = {0, 0.79f, -0.83f},
            .build = Build};
}

}  // namespace courier
