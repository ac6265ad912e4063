/*
 * Describes the sports bike: its BikeDesign and the Build function that fills the frame, steered
 * and lamp meshes. The fairing stays with the frame, while fork, mudguard, bars and mirrors turn
 * with the steering. Parts are set a little into each other, so a shape that is moved usually
 * takes its neighbours along.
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

constexpr Color kPaint = Color::Hex(0x8A55E0);
constexpr Color kFlash = Color::Hex(0xFFD23F);
constexpr Section kCrisp{8, 0.2f};

void AddFairing(BikeMeshes& meshes) {
    MeshBuilder& mesh = meshes.frame;
    StripedHull(mesh,
                {{0.44f, 0.24f, 0.62f, 0.9f},
                 {0.6f, 0.245f, 0.68f, 0.94f},
                 {0.8f, 0.17f, 0.7f, 0.87f},
                 {0.95f, 0.05f, 0.72f, 0.77f}},
                {12, 0.25f}, kPaint, kWhite);
    Hull(mesh, {{-0.22f, 0.12f, 0.2f, 0.3f}, {0.05f, 0.19f, 0.17f, 0.42f}, {0.36f, 0.19f, 0.18f, 0.5f}}, {8, 0.5f},
         kWhite);
    BothSides(mesh, [&] {
        // The turn of 7 degrees spreads the panels towards the front: at z 0.6 they reach 0.17 +
        // 0.6 * sin 7° = 0.243, which meets the fairing's half width of 0.245. The corners are
        // pairs of z and y.
        const auto flared = mesh.Place({0.17f, 0, 0}, Euler(0, 7, 0));
        mesh.Extrude(Vec3(0),
                     std::array<Vec2, 5>{{{0.04f, 0.42f}, {0.34f, 0.32f}, {0.44f, 0.6f}, {0.6f, 0.78f}, {0.2f, 0.76f}}},
                     0.05f, kPaint);
        mesh.Extrude({0.025f, 0, 0}, std::array<Vec2, 3>{{{0.1f, 0.5f}, {0.43f, 0.63f}, {0.49f, 0.72f}}}, 0.01f,
                     kFlash);
    });
    // The lamps have a mesh of their own, so both the mirroring and the placement must be asked of
    // that builder and not of the frame's.
    BothSides(meshes.lamps, [&] {
        // The turn of -36 degrees follows the nose, which narrows from 0.17 to 0.05 between z 0.8
        // and 0.95, a slope of about 39 degrees.
        const auto slanted = meshes.lamps.Place({0.105f, 0.795f, 0.845f}, Euler(12, -36, 0));
        meshes.lamps.Ball(Vec3(0), {0.035f, 0.036f, 0.095f}, kHeadlamp, 6, 4);
    });
    Hull(mesh, {{0.53f, 0.15f, 0.88f, 1.075f}, {0.64f, 0.14f, 0.86f, 1.02f}, {0.8f, 0.07f, 0.83f, 0.89f}}, {10},
         kGlass);
}

void AddBodywork(MeshBuilder& mesh) {
    StripedHull(mesh,
                {{-0.08f, 0.09f, 0.66f, 0.79f},
                 {0.02f, 0.15f, 0.64f, 0.9f},
                 {0.18f, 0.19f, 0.64f, 0.92f},
                 {0.36f, 0.15f, 0.66f, 0.86f}},
                {12, 0.3f}, kPaint, kWhite);
    // The tank's top is at about 0.92 here, so the cap starts inside it and stands out by 0.008.
    mesh.Rod({0, 0.91f, 0.17f}, {0, 0.928f, 0.17f}, 0.042f, 0.038f, kIron, 10);
    Hull(mesh, {{-0.46f, 0.13f, 0.72f, 0.83f}, {-0.34f, 0.15f, 0.68f, 0.785f}, {-0.04f, 0.11f, 0.68f, 0.78f}},
         {8, 0.45f}, kRubber);
    Hull(mesh,
         {{-1.02f, 0.06f, 0.79f, 0.85f},
          {-0.8f, 0.17f, 0.72f, 0.87f},
          {-0.5f, 0.17f, 0.64f, 0.85f},
          {-0.36f, 0.14f, 0.58f, 0.72f},
          {-0.1f, 0.12f, 0.52f, 0.7f}},
         kCrisp, kPaint);
    mesh.BeveledBox({0, 0.48f, 0.06f}, {0.28f, 0.36f, 0.56f}, 0.05f, kIron);
    BothSides(mesh, [&] {
        Tube(mesh, {{0.13f, 0.74f, 0.34f}, {0.15f, 0.62f, -0.05f}, {0.13f, 0.36f, -0.22f}}, 0.045f, kSteel, 4);
    });
}

void Build(const BikeDesign& bike, BikeMeshes& meshes) {
    MeshBuilder& mesh = meshes.frame;
    AddFairing(meshes);
    AddBodywork(mesh);
    BothSides(mesh, [&] {
        // The pipe ends at z -0.6, past the silencer's start at -0.55 and well within its radius,
        // which hides the joint.
        Tube(mesh, {{0.1f, 0.24f, -0.15f}, {0.17f, 0.28f, -0.42f}, {0.2f, 0.4f, -0.6f}}, 0.026f, kSteel);
        AddSilencer(mesh, {0.2f, 0.37f, -0.55f}, {0.23f, 0.57f, -0.98f}, 0.062f, kChrome);
    });
    AddRearSuspension(mesh, bike, {0.11f, 0.66f, -0.45f}, kFlash);
    AddFootPegs(mesh, bike);
    // Inside the tail, which at z -0.8 is 0.17 wide to either side and spans 0.72 to 0.87.
    AddRack(mesh, bike, {0.12f, 0.8f, -0.78f});
    AddTail(meshes, {0, 0.79f, -1.04f});

    AddFork(meshes.steered, bike, 0.92f, kFlash);
    Arch(meshes.steered, bike.FrontAxle(), 0.335f, 0.095f, {45, 135}, kPaint);
    AddBars(meshes.steered, bike, bike.OnFork(0.945f) - Vec3(0, 0, 0.03f), kRubber);
    AddDial(meshes, bike, {0, 1.01f, 0.46f}, 0.058f, kInk, kFlash);
    AddDial(meshes, bike, {0.115f, 0.995f, 0.44f}, 0.04f, kInk, kWhite);
    AddMirrors(meshes.steered, bike, {0.075f, 0.036f}, kPaint);
}

}  // namespace

BikeDesign SportsDesign() {
    // The lean is that of the back at rest. RiderMotion adds up to 9 degrees with speed, so 33
    // becomes 42 at the top, before steering and breathing.
    return {.wheel = {0.31f, 0.082f, 3, 0.032f, kFlash, kRubber},
            .wheelbase = 1.42f,
            .rake = 25,
            .grip = {0.3f, 0.99f, 0.32f},
            .sweep = 16,
            .hips = {0, 0.85f, -0.25f},
            .lean = 33,
            .ankle = {0.22f, 0.46f, -0.24f},
            .kneeSplay = 0.7f,
            .rack = {0, 0.88f, -0.78f},
            .build = Build};
}

}  // namespace courier
