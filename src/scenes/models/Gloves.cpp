/*
 * Models the courier's gloves in three grips: on a bar, on a parcel and behind a phone. Each
 * function describes a right hand in the space of the held thing and passes it to MakeGlove, which
 * mirrors it for the left, moves the wrist to the origin and returns the wrist's place, so that
 * the caller can put the mesh back. Fingers and thumbs are tubes through a few joints with a ball
 * for a tip.
 */
#include "scenes/models/Gloves.h"

#include "scenes/Palette.h"
#include "scenes/models/Parcel.h"
#include "scenes/models/Sculpt.h"

namespace courier {
namespace {

constexpr Color kGlove = Palette::kAmber;
constexpr Color kPadding = Color::Hex(0xD98613);
constexpr int kFingers = 4;

void AddFinger(MeshBuilder& mesh, const std::vector<Vec3>& joints, float radius, int sides = 6) {
    Sculpt::Tube(mesh, joints, radius, kGlove, sides);
    mesh.Ball(joints.back(), Vec3(radius), kGlove, sides, sides / 2);
}

/// `build` models a right hand in the space of the thing it holds.
Glove MakeGlove(Vec3 wrist, float side, const std::function<void(MeshBuilder&)>& build) {
    const Vec3 mirror(side, 1, 1);
    MeshBuilder mesh;
    {
        // A point p ends up at (p - wrist) * mirror, which puts the wrist at the origin on either
        // side. The returned wrist is mirrored too: on the left, an x of 0.008 becomes -0.008.
        const auto aboutWrist = mesh.Place(-wrist * mirror, kNoRotation, mirror);
        mesh.Ball(wrist, Vec3(0.038f), kGlove, 8, 4);
        build(mesh);
    }
    return {mesh.Finish(), wrist * mirror};
}

}  // namespace

Glove GloveOnGrip(float side) {
    return MakeGlove({0.008f, 0.02f, -0.08f}, side, [](MeshBuilder& mesh) {
        Sculpt::StripedHull(mesh,
                            {{-0.08f, 0.034f, -0.008f, 0.048f},
                             {-0.045f, 0.049f, -0.012f, 0.054f},
                             {0, 0.053f, 0.005f, 0.054f},
                             {0.016f, 0.048f, 0.015f, 0.044f}},
                            {8, 0.35f}, kGlove, kPadding);
        for (int i = 0; i < kFingers; ++i) {
            // Fingers sit at -0.039, -0.013, 0.013 and 0.039. The spacing of 0.026 is less than
            // their thickness of 0.029, so no gaps show.
            const float x = -0.039f + 0.026f * i;
            AddFinger(mesh, {{x, 0.038f, 0}, {x, 0.032f, 0.028f}, {x, 0.002f, 0.04f}, {x, -0.024f, 0.022f}}, 0.0145f);
        }
        AddFinger(mesh, {{-0.025f, 0.015f, -0.06f}, {-0.06f, 0.006f, -0.038f}, {-0.072f, -0.012f, -0.015f}}, 0.017f);
    });
}

Glove GloveOnParcel(float side) {
    const float wall = kParcelSize.x / 2;
    return MakeGlove({wall + 0.045f, 0.03f, -0.1f}, side, [&](MeshBuilder& mesh) {
        // Centred 0.025 outside the wall and 0.05 thick, so the palm just touches the parcel.
        // Sizes follow kParcelSize across, but heights and depths are fixed.
        mesh.BeveledBox({wall + 0.025f, 0.045f, -0.04f}, {0.05f, 0.11f, 0.11f}, 0.02f, kGlove);
        for (int i = 0; i < kFingers; ++i) {
            const float y = 0.085f - 0.027f * i;
            AddFinger(mesh, {{wall + 0.028f, y, 0}, {wall + 0.024f, y, 0.04f}, {wall + 0.012f, y, 0.075f}}, 0.015f);
        }
        AddFinger(mesh,
                  {{wall + 0.03f, 0.07f, -0.07f}, {wall + 0.012f, 0.112f, -0.045f}, {wall - 0.03f, 0.116f, -0.01f}},
                  0.019f);
    });
}

Glove GloveOnPhone(const Vec3& phoneSize) {
    constexpr int kCloseUpSides = 12;
    const float edge = phoneSize.x / 2;
    // With a side of -1, everything here is mirrored: the thumb, modelled along the positive edge,
    // ends up at negative x, and the fingertips come round the opposite edge.
    return MakeGlove({edge + 0.02f, -0.128f, 0.065f}, -1, [&](MeshBuilder& mesh) {
        mesh.Ball({edge - 0.012f, -0.058f, 0.04f}, {0.056f, 0.075f, 0.032f}, kGlove, 12, 7);
        AddFinger(mesh,
                  {{edge + 0.018f, -0.115f, 0.055f},
                   {edge + 0.026f, -0.075f, 0.03f},
                   {edge + 0.022f, -0.042f, 0.012f},
                   {edge + 0.011f, -0.014f, 0.002f}},
                  0.015f, kCloseUpSides);
        for (int i = 0; i < kFingers; ++i) {
            const float y = 0.008f - 0.025f * i;
            // The last two joints lie just past the far edge, so the fingers grow longer with a
            // wider phone.
            AddFinger(mesh, {{0.02f, y - 0.015f, 0.03f}, {-edge - 0.008f, y, 0.026f}, {-edge - 0.009f, y, 0.004f}},
                      0.0125f, kCloseUpSides);
        }
    });
}

}  // namespace courier
