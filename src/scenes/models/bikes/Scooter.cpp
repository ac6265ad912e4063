/*
 * Describes the scooter: the measurements in its BikeDesign and the Build function that models its
 * parts. What is fixed goes into the frame mesh, and what turns with the bars into the steered
 * one. The design also places the rider and the delivery box, so its numbers and the shapes here
 * have to agree.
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

constexpr Color kPaint = Palette::kRed;

void AddBodywork(MeshBuilder& mesh) {
    // A row holds z, half width, bottom and top, from the tail forwards.
    Hull(mesh,
         {{-1.0f, 0.08f, 0.42f, 0.54f},
          {-0.93f, 0.18f, 0.35f, 0.61f},
          {-0.78f, 0.255f, 0.3f, 0.66f},
          {-0.56f, 0.27f, 0.28f, 0.67f},
          {-0.36f, 0.22f, 0.25f, 0.66f},
          {-0.2f, 0.16f, 0.23f, 0.65f},
          {-0.06f, 0.13f, 0.23f, 0.63f}},
         {12, 0.25f}, kPaint);
    BothSides(mesh, [&] {
        // The trim follows the hull's half width, 0.256 against 0.255 at z -0.78, so about half of
        // the tube shows. A change to the hull's width needs the same change here.
        Tube(mesh, {{0.185f, 0.47f, -0.92f}, {0.256f, 0.47f, -0.78f}, {0.271f, 0.47f, -0.56f}, {0.225f, 0.47f, -0.38f}},
             0.013f, kCream, 4);
    });
    // The seat's underside lies below the top of the body, 0.62 against 0.66 near z -0.35, so no
    // gap shows between them.
    Hull(mesh,
         {{-0.56f, 0.12f, 0.65f, 0.73f},
          {-0.5f, 0.17f, 0.63f, 0.76f},
          {-0.34f, 0.18f, 0.62f, 0.73f},
          {-0.08f, 0.14f, 0.62f, 0.72f},
          {-0.01f, 0.08f, 0.63f, 0.69f}},
         {8, 0.4f}, kLeather);
    mesh.BeveledBox({0, 0.235f, 0.12f}, {0.56f, 0.06f, 0.62f}, 0.022f, kPaint);
    mesh.Box({0, 0.268f, 0.15f}, {0.49f, 0.012f, 0.42f}, kRubber);
}

/// Painted in front, and lined with cream on the rider's side.
void AddLegShield(MeshBuilder& mesh) {
    const auto shield = [&](Color color, float z, float trim) {
        // A row holds height, half width, half depth, colour and the z of its centre. The trim
        // draws in the sides, bottom and top: with 0.03 the shield spans 0.25 to 0.88 instead of
        // 0.22 to 0.91, which leaves a border of paint round the lining. The shift of -0.022
        // brings the cream out behind the paint.
        Column(mesh,
               {{0.22f + trim, 0.24f - trim, 0.04f, color, 0.39f + z},
                {0.36f, 0.275f - trim, 0.04f, color, 0.44f + z},
                {0.58f, 0.275f - trim, 0.045f, color, 0.46f + z},
                {0.78f, 0.24f - trim, 0.045f, color, 0.46f + z},
                {0.87f - trim / 2, 0.18f - trim, 0.04f, color, 0.45f + z},
                {0.91f - trim, 0.08f, 0.035f, color, 0.44f + z}},
               {12, 0.35f});
    };
    shield(kPaint, 0, 0);
    shield(kCream, -0.022f, 0.03f);
    Column(mesh,
           {{0.54f, 0.06f, 0.06f, kCream, 0.52f},
            {0.72f, 0.065f, 0.06f, kCream, 0.5f},
            {0.89f, 0.045f, 0.04f, kCream, 0.47f}},
           {8, 0.3f});
    // The column's face is at about z 0.57 at the lowest slat and 0.562 at the highest, so slats
    // centred on 0.565 sit in its surface.
    for (float y : {0.63f, 0.665f, 0.7f}) mesh.Box({0, y, 0.565f}, {0.06f, 0.012f, 0.02f}, kIron);
    BothSides(mesh, [&] { mesh.Ball({0.17f, 0.74f, 0.495f}, {0.04f, 0.028f, 0.025f}, kIndicator, 6, 4); });
}

void AddFront(BikeMeshes& meshes, const BikeDesign& bike) {
    MeshBuilder& mesh = meshes.steered;
    StripedHull(mesh,
                {{0.5f, 0.09f, 0.36f, 0.52f},
                 {0.6f, 0.135f, 0.38f, 0.58f},
                 {0.76f, 0.14f, 0.39f, 0.59f},
                 {0.9f, 0.1f, 0.39f, 0.52f},
                 {0.97f, 0.04f, 0.39f, 0.44f}},
                {12, 0.15f}, kPaint, kCream);
    BothSides(mesh,
              [&] { mesh.Rod(bike.OnFork(0.22f, 0.09f), bike.OnFork(0.45f, 0.09f), 0.025f, 0.025f, kChrome, 6); });
    mesh.Rod(bike.OnFork(0.86f), bike.OnFork(1), 0.045f, 0.045f, kIron, 8);

    const Vec3 headset(0, bike.grip.y - 0.012f, bike.grip.z + 0.06f);
    {
        // The quarter turn lays the profile's axis across the bike, from -0.2 to 0.2, and the
        // factor 1.45 stretches it fore and aft. The block ends this placement before the lamp and
        // the dial are added in the bike's own space.
        const auto across = mesh.Place(headset, Euler(0, 90, 0), {1.45f, 1, 1});
        Turned(mesh,
               {{0, -0.2f, kPaint},
                {0.033f, -0.195f, kPaint},
                {0.056f, -0.07f, kPaint},
                {0.056f, 0.07f, kPaint},
                {0.033f, 0.195f, kPaint},
                {0, 0.2f}},
               10);
    }
    AddHeadlamp(mesh, headset + Vec3(0, 0, 0.14f), 0.088f, kPaint);
    AddDial(meshes, bike, headset + Vec3(0, 0.085f, -0.055f), 0.055f, kCream, kInk);
    AddBars(mesh, bike, headset, kLeather);
    AddMirrors(mesh, bike, Vec2(0.055f), kPaint);
}

void Build(const BikeDesign& bike, BikeMeshes& meshes) {
    AddBodywork(meshes.frame);
    AddLegShield(meshes.frame);
    AddSilencer(meshes.frame, {0.15f, 0.22f, -0.45f}, {0.19f, 0.27f, -1.0f}, 0.052f, kChrome);
    meshes.frame.BeveledBox({-0.12f, 0.25f, -0.55f}, {0.08f, 0.15f, 0.46f}, 0.03f, kIron);
    // This point lies within the bodywork, which reaches 0.255 to the side and up to 0.66 at z
    // -0.78, so the rack has no loose ends there.
    AddRack(meshes.frame, bike, {0.13f, 0.62f, -0.76f});
    AddTail(meshes, {0, 0.56f, -1.02f});
    AddFront(meshes, bike);
}

}  // namespace

BikeDesign ScooterDesign() {
    // These initialisers must keep the order in which BikeDesign declares its members. The ankle
    // shares its z of 0.12 with the middle of the floorboard, and the rack, where the box stands,
    // clears the body by about 0.09.
    return {.wheel = {0.25f, 0.068f, 5, 0.05f, kChrome, kCream},
            .wheelbase = 1.4f,
            .rake = 20,
            .grip = {0.3f, 1.03f, 0.32f},
            .sweep = 12,
            .hips = {0, 0.81f, -0.21f},
            .lean = 12,
            .ankle = {0.195f, 0.355f, 0.12f},
            .kneeSplay = 1.05f,
            .rack = {0, 0.75f, -0.77f},
            .build = Build};
}

}  // namespace courier
