/*
 * Describes one style of bike and builds its meshes. CommuterDesign returns the measures with a
 * pointer to Build, so no mesh is made until that is called. Build draws body, engine and exhaust
 * into the frame, and AddFront draws what turns with the bars into the steered mesh. Many points
 * are plain numbers that fit these measures, so a new wheel size or rack height means checking
 * them too.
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

constexpr Color kPaint = Color::Hex(0x3F80D8);

void AddBodywork(MeshBuilder& mesh, const BikeDesign& bike) {
    // The ribs run from back to front. The seat's foremost rib at −0.03 reaches past the tank's
    // rearmost at −0.08, which hides the join.
    StripedHull(mesh,
                {{-0.08f, 0.08f, 0.68f, 0.78f},
                 {0.02f, 0.13f, 0.66f, 0.86f},
                 {0.17f, 0.17f, 0.65f, 0.91f},
                 {0.31f, 0.155f, 0.67f, 0.9f},
                 {0.39f, 0.08f, 0.72f, 0.85f}},
                {12, 0.25f}, kPaint, kCream);
    // The tank's top is at about 0.908 here, between its ribs at 0.91 and 0.9, so the cap starts
    // just under the surface.
    mesh.Rod({0, 0.9f, 0.2f}, {0, 0.925f, 0.2f}, 0.04f, 0.034f, kChrome, 10);
    Hull(mesh,
         {{-0.6f, 0.12f, 0.7f, 0.8f},
          {-0.52f, 0.155f, 0.68f, 0.81f},
          {-0.3f, 0.16f, 0.67f, 0.78f},
          {-0.03f, 0.1f, 0.68f, 0.79f}},
         {8, 0.45f}, kRubber);
    Hull(mesh,
         {{-0.99f, 0.08f, 0.7f, 0.76f},
          {-0.82f, 0.14f, 0.67f, 0.78f},
          {-0.5f, 0.15f, 0.63f, 0.72f},
          {-0.34f, 0.145f, 0.5f, 0.7f},
          {-0.1f, 0.13f, 0.47f, 0.69f}},
         {8, 0.5f}, kPaint);
    Arch(mesh, bike.RearAxle(), 0.355f, 0.085f, {60, 165}, kChrome);
    // The lower run tops out at 0.22 + 0.028 = 0.248, just under the crankcase, whose floor is at
    // 0.35 − 0.1 = 0.25.
    Tube(mesh, {bike.OnFork(0.88f), {0, 0.32f, 0.28f}, {0, 0.22f, 0.18f}, {0, 0.22f, -0.2f}, {0, 0.5f, -0.28f}}, 0.028f,
         kRubber);
}

void AddFront(BikeMeshes& meshes, const BikeDesign& bike) {
    MeshBuilder& mesh = meshes.steered;
    AddFork(mesh, bike, 0.95f, kSteel);
    Arch(mesh, bike.FrontAxle(), 0.345f, 0.08f, {40, 165}, kPaint);
    const Vec3 lamp = bike.OnFork(0.88f) + Vec3(0, 0, 0.17f);
    AddHeadlamp(mesh, lamp, 0.1f, kPaint);
    BothSides(mesh, [&] { mesh.Ball(lamp + Vec3(0.15f, -0.02f, -0.09f), {0.04f, 0.028f, 0.032f}, kIndicator, 6, 4); });
    AddBars(mesh, bike, bike.OnFork(0.99f), kRubber);
    AddDial(meshes, bike, {0, 1.05f, 0.44f}, 0.055f, kInk, kWhite);
    // The casings reach 1.16 radii, and 0.0638 + 0.0487 = 0.1125 just fits the 0.115 between the
    // dials.
    AddDial(meshes, bike, {0.115f, 1.04f, 0.44f}, 0.042f, kInk, kWhite);
    AddMirrors(mesh, bike, {0.068f, 0.046f}, kRubber);
}

void Build(const BikeDesign& bike, BikeMeshes& meshes) {
    MeshBuilder& mesh = meshes.frame;
    AddBodywork(mesh, bike);
    AddEngine(mesh, {0, 0.35f, 0.06f}, {16});
    Tube(mesh,
         {{0.05f, 0.56f, 0.18f},
          {0.1f, 0.5f, 0.29f},
          {0.13f, 0.27f, 0.24f},
          {0.15f, 0.23f, 0.1f},
          {0.19f, 0.26f, -0.4f}},
         0.024f, kChrome);
    // Starts 0.08 before the pipe ends, so the two overlap.
    AddSilencer(mesh, {0.19f, 0.25f, -0.32f}, {0.21f, 0.36f, -0.98f}, 0.052f, kChrome);
    AddRearSuspension(mesh, bike, {0.14f, 0.68f, -0.55f}, Palette::kRed);
    AddFootPegs(mesh, bike);
    AddRack(mesh, bike, {0.12f, 0.72f, -0.78f});
    AddTail(meshes, {0, 0.7f, -1.03f});
    AddFront(meshes, bike);
}

}  // namespace

BikeDesign CommuterDesign() {
    // The grip also sets the eye, here {0, 1.45, −0.34}, and with it the way the dials and mirrors
    // turn.
    return {.wheel = {0.31f, 0.058f, 14, 0.008f, kChrome, kRubber},
            .wheelbase = 1.38f,
            .rake = 24,
            .grip = {0.32f, 1.06f, 0.28f},
            .sweep = 12,
            .hips = {0, 0.85f, -0.24f},
            .lean = 16,
            .ankle = {0.22f, 0.4f, -0.06f},
            .kneeSplay = 0.8f,
            .rack = {0, 0.82f, -0.8f},
            .build = Build};
}

}  // namespace courier
