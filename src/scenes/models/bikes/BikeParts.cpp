/*
 * Makes the parts that the bike styles share. Wheel and Needle return finished meshes in a space
 * of their own, while the Add functions draw into a builder in the bike's space, at points taken
 * from the BikeDesign or the caller. Many of them set up a local placement, which lasts until its
 * scope ends. Paired parts are built on the right and mirrored by BothSides. AddDial and AddTail
 * take the whole BikeMeshes because they feed two of its members.
 */
#include "scenes/models/bikes/BikeParts.h"

#include "scenes/Palette.h"
#include "scenes/models/ModelColors.h"
#include "scenes/models/Sculpt.h"
#include "scenes/models/bikes/DialNeedle.h"

namespace courier::BikeParts {
namespace {

using namespace ModelColors;
using namespace Sculpt;

void AddTyreAndRim(MeshBuilder& mesh, const BikeDesign::Wheel& wheel) {
    constexpr int kCorners = 20;
    const float r = wheel.radius, w = wheel.halfWidth, bead = r - 0.095f, well = bead - 0.028f;
    // The profile runs from the rim's well round the tyre and back to it, so the open caps leave
    // no hole. A colour covers the band after its point, which is why the two halves of the list
    // do not mirror each other.
    Turned(mesh,
           {{well, 0, wheel.rim},
            {bead, -0.8f * w, wheel.sidewall},
            {r - 0.05f, -w, kRubber},
            {r, -0.45f * w, kRubber},
            {r, 0.45f * w, kRubber},
            {r - 0.05f, w, wheel.sidewall},
            {bead, 0.8f * w, wheel.rim},
            {well, 0}},
           kCorners);
    mesh.Rod({0, 0, -0.7f * w}, {0, 0, 0.7f * w}, 0.062f, 0.062f, kSteel, 8);
    for (int i = 0; i < wheel.spokes; ++i) {
        const Vec3 tip = AngleAxis(360.0f * i / wheel.spokes, kForward) * kUp * bead;
        // The spoke ends inside the rim: for a radius of 0.31 the bead is 0.215 and the well
        // 0.187, and 0.95 × 0.215 = 0.204 lies between them.
        Tube(mesh, {Vec3(0), tip * 0.95f}, wheel.spokeRadius, wheel.rim, 3);
    }
}

void AddSpring(MeshBuilder& mesh, const Vec3& from, const Vec3& to, Color color) {
    constexpr int kCoils = 4;
    // The coils are rings of alternately thin and thick radius. They start at 0.25 of the length
    // and advance by 0.15, so the last thick one is at 0.25 + 3.5 × 0.15 = 0.775, and the rest
    // tapers to the end.
    const float length = glm::distance(from, to), pitch = 0.6f * length / kCoils;
    std::vector<Turn> profile{{0.016f, 0, kChrome}};
    for (int i = 0; i < kCoils; ++i) {
        profile.push_back({0.018f, 0.25f * length + i * pitch, color});
        profile.push_back({0.042f, 0.25f * length + (i + 0.5f) * pitch, color.Shaded(0.75f)});
    }
    profile.push_back({0.016f, length});
    const auto along = mesh.Place(from, LookRotation(to - from));
    Turned(mesh, profile, 6);
}

}  // namespace

MeshPtr Wheel(const BikeDesign::Wheel& wheel) {
    MeshBuilder mesh;
    {
        // Turned works about Z, so this lays the axle along X. The braces end the placement before
        // Finish.
        const auto axleAlongX = mesh.Place(Vec3(0), Euler(0, 90, 0));
        AddTyreAndRim(mesh, wheel);
    }
    return mesh.Finish();
}

MeshPtr Needle() {
    MeshBuilder mesh;
    // At 0.04 the needle turns above the marks of AddDial at 0.02 and below its hub at 0.06.
    mesh.Triangle({-0.09f, -0.25f, 0.04f}, {0.09f, -0.25f, 0.04f}, {0, 0.85f, 0.04f}, Palette::kRed);
    return mesh.Finish();
}

void AddFork(MeshBuilder& mesh, const BikeDesign& bike, float top, Color sliders) {
    const float x = bike.wheel.halfWidth + 0.035f, axle = bike.wheel.radius;
    BothSides(mesh, [&] {
        mesh.Rod(bike.OnFork(axle - 0.03f, x), bike.OnFork(axle + 0.26f, x), 0.028f, 0.031f, sliders, 6);
        mesh.Rod(bike.OnFork(axle + 0.26f, x), bike.OnFork(top + 0.025f, x), 0.021f, 0.021f, kChrome, 6);
    });
    for (float y : {top, top - 0.16f}) {
        // Tilted by the rake, so that the yokes stay square to the legs.
        const auto yoke = mesh.Place(bike.OnFork(y), Euler(-bike.rake, 0, 0));
        Column(mesh, {{-0.015f, x + 0.035f, 0.045f, kIron}, {0.015f, x + 0.035f, 0.045f, kIron}}, {8, 0.5f});
    }
}

void AddBars(MeshBuilder& mesh, const BikeDesign& bike, const Vec3& clamp, Color gripColor) {
    const Quat swept = Euler(0, bike.sweep, 0);
    // On the grip's own axis, so the last 0.13 of the bar is straight and runs through the grip.
    const Vec3 bend = bike.grip + swept * Vec3(-0.13f, 0, 0);
    mesh.BeveledBox(clamp, {0.09f, 0.05f, 0.05f}, 0.012f, kIron);
    BothSides(mesh, [&] {
        Tube(mesh, {clamp, clamp + Vec3(0.09f, 0, 0), bend, bike.grip}, 0.016f, kChrome);
        // From here on X runs along the grip. The tube above is given in the bike's space and has
        // to come first.
        const auto atGrip = mesh.Place(bike.grip, swept);
        mesh.Rod({-0.07f, 0, 0}, {0.075f, 0, 0}, 0.023f, 0.023f, gripColor, 8);
        mesh.Rod({0.075f, 0, 0}, {0.095f, 0, 0}, 0.026f, 0.018f, kChrome, 8);
        mesh.Rod({-0.112f, 0, 0}, {-0.078f, 0, 0}, 0.031f, 0.031f, kRubber, 8);
        mesh.Box({-0.095f, 0.022f, -0.02f}, {0.018f, 0.014f, 0.014f}, Palette::kRed);
        Tube(mesh, {{-0.095f, 0, 0.02f}, {-0.06f, 0.005f, 0.075f}, {0.09f, 0, 0.085f}}, 0.009f, kChrome, 4);
    });
}

void AddMirrors(MeshBuilder& mesh, const BikeDesign& bike, Vec2 radii, Color shell) {
    // The stem stands on the switch housing of AddBars, whose middle is also at −0.095 along the
    // grip.
    const Vec3 foot = bike.grip + Euler(0, bike.sweep, 0) * Vec3(-0.095f, 0.02f, 0.01f);
    const Vec3 center = bike.grip + Vec3(0.095f, 0.155f, 0.11f);
    BothSides(mesh, [&] {
        Tube(mesh, {foot, foot + Vec3(0.025f, 0.085f, 0.05f), center + Vec3(0, 0, 0.02f)}, 0.008f, kChrome, 4);
        // Turned half way between the rider and the road behind, as a mirror is.
        const auto glass = mesh.Place(center, Slerp(bike.FacingRider(center), Euler(0, 180, 0), 0.5f), Vec3(radii, 1));
        // Widths here are multiples of `radii`, but Z is not scaled. The streak lies 0.002 in
        // front of the glass so that it shows.
        Turned(mesh, {{0, -0.035f, shell}, {1.12f, -0.004f, shell}, {0.95f, 0.002f, kGlint}, {0, 0.002f}}, 12);
        mesh.Quad({-0.62f, -0.55f, 0.004f}, {-0.3f, -0.75f, 0.004f}, {0.55f, 0.65f, 0.004f}, {0.25f, 0.82f, 0.004f},
                  kGlint.MixedWith(kWhite, 0.6f));
    });
}

void AddDial(BikeMeshes& meshes, const BikeDesign& bike, const Vec3& center, float radius, Color face, Color marks) {
    constexpr int kMarks = 9;
    meshes.dials.push_back({center, radius});
    MeshBuilder& mesh = meshes.steered;
    const auto dial = mesh.Place(center, bike.FacingRider(center), Vec3(radius));
    Turned(mesh, {{0, -1, kIron}, {1.1f, -0.6f, kSteel}, {1.16f, 0.08f, kSteel}, {0.96f, 0}}, 16);
    // Covers the hole of radius 0.96 that the open casing leaves at its front.
    Spot(mesh, Vec3(0), Vec2(0.98f), face, 16);
    for (int i = 0; i < kMarks; ++i) {
        // Of marks 0 to 8, mark 4 is upright and the outer two sit half the sweep to either side.
        // Even marks are longer, and 7 and 8 are red.
        const auto round = mesh.Place(Vec3(0), Euler(0, 0, DialNeedle::kSweep * (float(i) / (kMarks - 1) - 0.5f)));
        Patch(mesh, {0, 0.74f, 0.02f}, {0.08f, i % 2 ? 0.14f : 0.26f}, i < kMarks - 2 ? marks : Palette::kRed);
    }
    Spot(mesh, {0, 0, 0.06f}, Vec2(0.14f), marks);
}

void AddHeadlamp(MeshBuilder& mesh, const Vec3& center, float radius, Color shell) {
    const auto lamp = mesh.Place(center, kNoRotation, Vec3(radius));
    Turned(mesh,
           {{0, -1.3f, shell},
            {0.7f, -0.95f, shell},
            {1, -0.2f, kChrome},
            {1.04f, 0.1f, kChrome},
            {0.85f, 0.16f, kHeadlamp},
            {0, 0.36f}},
           12);
}

void AddTail(BikeMeshes& meshes, const Vec3& lamp) {
    meshes.frame.BeveledBox(lamp + Vec3(0, 0, 0.03f), {0.19f, 0.095f, 0.09f}, 0.02f, kChrome);
    meshes.lamps.BeveledBox(lamp, {0.16f, 0.07f, 0.06f}, 0.018f, kTailLamp);
    // The stalk is mirrored about the lamp but the indicators about x = 0, so `lamp` has to lie on
    // the centre plane for them to meet.
    const Vec3 stalk(0.17f, -0.005f, 0.03f);
    Tube(meshes.frame, {lamp + stalk, lamp + stalk * Vec3(-1, 1, 1)}, 0.012f, kIron, 4);
    BothSides(meshes.lamps, [&] { meshes.lamps.Ball(lamp + stalk, {0.036f, 0.028f, 0.032f}, kIndicator, 6, 4); });

    // Turned by 180° because Patch is seen from +Z. The backing's face is at −0.002, the plate at
    // 0 and the bars at 0.002, so none of them coincide.
    const auto plate = meshes.frame.Place(lamp + Vec3(0, -0.115f, -0.015f), Euler(-20, 180, 0));
    meshes.frame.Box({0, 0.01f, -0.012f}, {0.19f, 0.135f, 0.02f}, kRubber);
    Patch(meshes.frame, Vec3(0), {0.17f, 0.095f}, kCream);
    for (float x : {-0.057f, -0.027f, 0.027f, 0.057f}) Patch(meshes.frame, {x, 0, 0.002f}, {0.019f, 0.05f}, kIron);
}

void AddRack(MeshBuilder& mesh, const BikeDesign& bike, const Vec3& foot) {
    // Half the deck's thickness down, so its top is level with the floor of the box.
    const Vec3 deck = bike.rack - Vec3(0, 0.012f, 0);
    mesh.Box(deck, {0.32f, 0.024f, 0.36f}, kIron);
    BothSides(mesh, [&] {
        Tube(mesh, {deck + Vec3(0.14f, 0, 0.14f), foot, deck + Vec3(0.14f, 0, -0.14f)}, 0.014f, kChrome, 4);
    });
}

void AddRearSuspension(MeshBuilder& mesh, const BikeDesign& bike, const Vec3& springTop, Color springs) {
    const Vec3 axleEnd = bike.RearAxle() + Vec3(bike.wheel.halfWidth + 0.04f, 0, 0);
    BothSides(mesh, [&] {
        Tube(mesh, {axleEnd - Vec3(0, 0, 0.04f), {axleEnd.x, 0.36f, -0.18f}}, 0.034f, kIron, 4);
        AddSpring(mesh, axleEnd + Vec3(0.02f, 0, 0.03f), springTop, springs);
    });
}

void AddFootPegs(MeshBuilder& mesh, const BikeDesign& bike) {
    const Vec3 peg = bike.ankle + Vec3(0.06f, -0.105f, 0.03f);
    // One rod right through the bike makes both pegs, so nothing is mirrored.
    mesh.Rod(peg, peg * Vec3(-1, 1, 1), 0.02f, 0.02f, kRubber, 6);
}

void AddEngine(MeshBuilder& mesh, const Vec3& crank, std::initializer_list<float> cylinders) {
    constexpr int kFins = 4;
    mesh.BeveledBox(crank - Vec3(0, 0, 0.06f), {0.24f, 0.2f, 0.42f}, 0.05f, kSteel);
    mesh.Rod(crank - Vec3(0.15f, 0, 0), crank + Vec3(0.15f, 0, 0), 0.075f, 0.075f, kChrome, 10);
    for (float angle : cylinders) {
        const auto barrel = mesh.Place(crank, Euler(angle, 0, 0));
        mesh.Box({0, 0.18f, 0}, {0.15f, 0.24f, 0.12f}, kRubber);
        for (int i = 0; i < kFins; ++i) mesh.Box({0, 0.14f + 0.042f * i, 0}, {0.2f, 0.018f, 0.16f}, kSteel);
    }
}

void AddSilencer(MeshBuilder& mesh, const Vec3& from, const Vec3& to, float radius, Color color) {
    const float length = glm::distance(from, to);
    const auto along = mesh.Place(from, LookRotation(to - from));
    // The last point lies 0.02 back inside the end, which makes a dark, hollow outlet.
    Turned(mesh,
           {{0, -0.02f, color},
            {0.85f * radius, 0.2f * length, color},
            {radius, length - 0.04f, kSteel},
            {0.65f * radius, length, kInk},
            {0, length - 0.02f}},
           8);
}

}  // namespace courier::BikeParts
