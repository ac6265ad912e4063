/*
 * Builds a person's head as one mesh from a FigureLook. Head moves the origin to the head's
 * centre, then adds skull and face, hair, and at most one hat. Apart from the helmet, these shells
 * are stacks of rings from one five-corner plan, listed from the bottom up and sized in heads, so
 * that they nest. Facial features are modelled for the right half and mirrored. Colour callbacks
 * get band -1 for the first cap and the last ring's index for the closing one, which is how
 * covered ends are left clear.
 */
#include "scenes/Palette.h"
#include "scenes/models/FigureMeshes.h"
#include "scenes/models/ModelColors.h"
#include "scenes/models/Sculpt.h"

// Everything here is measured from the centre of the head.
namespace courier::FigureMeshes {
namespace {

using namespace ModelColors;
using namespace Sculpt;
using Hair = FigureLook::Hair;
using Hat = FigureLook::Hat;

constexpr float kHalfWidth = 0.18f, kHalfDepth = 0.17f;
constexpr float kFace = kHalfDepth + 0.003f;  ///< Where features lie, just proud of the flat front.
constexpr float kBrow = 0.1f;                 ///< The skull is upright below this, and domed above.

constexpr Color kMouth = Color::Hex(0x641F26);

/// The right half of the head from above, from the face round to the nape.
constexpr int kCorners = 5;
// Fractions of the half width and half depth: the first corner lies at x = 0.62 * 0.18 = 0.112, z
// = 0.17. The flat face spans the gap between it and its mirror image.
const std::array<Vec2, kCorners> kPlan{{{0.62f, 1}, {0.97f, 0.55f}, {1, -0.15f}, {0.8f, -0.72f}, {0.32f, -1}}};

/// A height at each corner of the plan.
using Hairline = std::array<float, kCorners>;

/// A ring round the head, `size` times as wide as it.
Ring Around(const Hairline& heights, float size) {
    Ring ring;
    for (int i = 0; i < 2 * kCorners; ++i) {
        // Points 0 to 4 run from face to nape on the right, and 5 to 9 return on the left: point 5
        // takes corner 4, point 9 corner 0. Side 9, from the last point back to the first, is the
        // face.
        const int corner = i < kCorners ? i : 2 * kCorners - 1 - i;
        const Vec2 at = kPlan[corner] * Vec2(i < kCorners ? kHalfWidth : -kHalfWidth, kHalfDepth) * size;
        ring.push_back(AtHeight(at, heights[corner]));
    }
    return ring;
}

Ring Around(float y, float size) {
    return Around(Hairline{y, y, y, y, y}, size);
}

void Solid(MeshBuilder& mesh, const std::vector<Ring>& rings, Color color) {
    Skin(mesh, rings, [&](int band, int) { return band < 0 ? kClear : color; });
}

/// A bun or a pompom, in as few faces as still look round.
void AddKnob(MeshBuilder& mesh, const Vec3& center, float radius, Color color) {
    const auto placed = mesh.Place(center, kNoRotation, Vec3(radius));
    Column(mesh, {{-0.8f, 0.6f, 0.6f, color}, {0.1f, 1, 1, color}, {0.8f, 0.55f, 0.55f, color}}, {6});
}

void AddSkull(MeshBuilder& mesh, const FigureLook& look) {
    // The jaw rises from the chin towards the nape.
    const Hairline jaw{-0.155f, -0.15f, -0.135f, -0.115f, -0.11f}, cheek{-0.108f, -0.095f, -0.07f, -0.05f, -0.05f};
    std::vector<Ring> rings{Around(-0.178f, 0.5f), Around(jaw, 0.85f), Around(cheek, 1), Around(kBrow, 1)};
    // Without these rings the skull ends flat at the brow, and hair or a hat has to cover it. Only
    // a bald, hatless head shows its crown.
    if (look.hair == Hair::Balding && look.hat == Hat::None) {
        rings.insert(rings.end(), {Around(0.16f, 0.8f), Around(0.19f, 0.4f)});
    }
    Skin(mesh, rings, [&](int, int) { return look.skinColor; });
}

// Stacks flat shapes at least 0.002 apart in depth, so that they do not flicker through one
// another: rim, lens, pupil, highlight. The glasses take the place of the white of the eye; pupil,
// highlight and brow are common to both cases.
void AddEye(MeshBuilder& mesh, const FigureLook& look) {
    const Vec3 eye(0.06f, 0, kFace);
    if (look.glasses) {
        Spot(mesh, eye, {0.052f, 0.05f}, kInk);
        Spot(mesh, eye + Vec3(0, 0, 0.002f), {0.044f, 0.042f}, look.skinColor.MixedWith(kGlint, 0.55f));
    } else {
        Spot(mesh, eye + Vec3(0.004f, 0, 0), {0.029f, 0.034f}, kCream);
    }
    Spot(mesh, eye + Vec3(-0.001f, 0, 0.004f), {0.022f, 0.029f}, kInk);
    Patch(mesh, eye + Vec3(0.004f, 0.011f, 0.006f), Vec2(0.011f), kWhite);
    const auto brow = mesh.Place(eye + Vec3(0.003f, 0.058f, 0), Euler(0, 0, -9));
    Patch(mesh, Vec3(0), {0.048f, 0.012f}, look.hairColor.Shaded(0.85f));
}

void AddFace(MeshBuilder& mesh, const FigureLook& look) {
    const Color flush = look.skinColor.MixedWith(Color::Hex(0xF0605A), 0.35f);
    const Color nose = look.skinColor.MixedWith(flush, 0.5f);
    BothSides(mesh, [&] {
        AddEye(mesh, look);
        if (!look.glasses) Spot(mesh, {0.086f, -0.056f, kFace}, {0.024f, 0.015f}, flush, 6);
        // The tip lies at x = 0, so that the two mirrored halves meet in one ridge. The mouth's
        // middle points are at x = 0 for the same reason.
        const Vec3 tip(0, -0.036f, kFace + 0.028f), wing(0.022f, -0.042f, kHalfDepth);
        mesh.Triangle({0, 0, kHalfDepth}, tip, wing, nose);
        mesh.Triangle(tip, {0, -0.05f, kHalfDepth}, wing, nose);
        const std::array<Vec3, 5> smile{{{0.02f, -0.078f, kFace},
                                         {0, -0.08f, kFace},
                                         {0, -0.102f, kFace},
                                         {0.026f, -0.095f, kFace},
                                         {0.046f, -0.066f, kFace}}};
        mesh.Polygon(smile, kMouth);
        if (look.moustache) {
            const float z = kFace + 0.004f;
            mesh.Quad({0, -0.046f, z}, {0, -0.068f, z}, {0.066f, -0.078f, z}, {0.04f, -0.048f, z}, look.hairColor);
        }
    });
}

void AddEars(MeshBuilder& mesh, const FigureLook& look) {
    BothSides(mesh, [&] { mesh.Ball({kHalfWidth, -0.03f, 0.015f}, {0.035f, 0.05f, 0.03f}, look.skinColor, 4, 2); });
}

struct Haircut {
    Hairline line;
    float fullness;  ///< Its width, in heads.
    float parting;   ///< How much lower the fringe hangs on one side.
    bool showsEars;
};

// Styles that hide the ears hang to -0.13 or lower at the second corner, well below the ears at
// -0.03. Balding lands in the default, of which AddHair then uses only `showsEars`.
Haircut CutOf(Hair hair) {
    switch (hair) {
        case Hair::Bob:
            return {{0.08f, -0.13f, -0.15f, -0.15f, -0.15f}, 1.17f, 0, false};
        case Hair::Long:
            return {{0.095f, -0.16f, -0.24f, -0.3f, -0.32f}, 1.15f, 0.035f, false};
        case Hair::Bun:
        case Hair::Ponytail:
            return {{0.095f, 0.03f, -0.02f, -0.1f, -0.12f}, 1.08f, 0.03f, true};
        case Hair::Curls:
            return {{0.09f, 0.02f, -0.05f, -0.12f, -0.13f}, 1.16f, 0, true};
        default:
            return {{0.098f, 0.04f, 0, -0.09f, -0.11f}, 1.08f, 0.02f, true};
    }
}

void AddHair(MeshBuilder& mesh, const FigureLook& look) {
    const Haircut cut = CutOf(look.hair);
    const Color color = look.hairColor;
    if (cut.showsEars) AddEars(mesh, look);
    if (look.hair == Hair::Balding) {
        const Hairline low{0.05f, 0.04f, 0, -0.05f, -0.05f}, high{0.05f, 0.06f, 0.09f, 0.07f, 0.06f};
        // The rings swell from the skull to 1.12 heads and back, a band round the sides and nape.
        // Sides 0, 8 and 9 are the temples and the face, and stay clear like both caps.
        Skin(mesh, {Around(low, 1), Around(0.05f, 1.12f), Around(high, 1)}, [&](int band, int side) {
            return band < 0 || band > 1 || side == 0 || side >= 2 * kCorners - 2 ? kClear : color;
        });
        return;
    }

    // The first ring lies inside the skull and the second outside it at the same heights, so the
    // band between them closes the hair's lower edge.
    std::vector<Ring> rings{Around(cut.line, 0.9f), Around(cut.line, cut.fullness)};
    // Point 0 is the right front corner; its twin, point 9, stays put. Long hair thus starts at
    // 0.095 - 0.035 = 0.06 on the right but at 0.095 on the left.
    for (Ring& ring : rings) ring[0].y -= cut.parting;
    if (look.hat != Hat::None) {
        // Under a hat the hair stops at 0.11, drawn in to 1.06 heads. A cap is still about 1.15
        // heads wide there, so the hair stays inside it.
        rings.push_back(Around(kBrow + 0.01f, 1.06f));
    } else if (look.hair == Hair::Curls) {
        const Hairline widest{0.15f, 0.08f, 0.07f, 0, 0.03f}, upper{0.21f, 0.23f, 0.19f, 0.2f, 0.16f};
        rings.insert(rings.end(), {Around(widest, 1.34f), Around(upper, 1.14f), Around(0.28f, 0.55f)});
    } else {
        rings.insert(rings.end(), {Around(0.125f, cut.fullness), Around(0.19f, 0.88f), Around(0.22f, 0.45f)});
    }
    // With a hat there are three rings, so the closing cap is band 2 and the hat covers it.
    // Otherwise -1 matches just the bottom cap, which is clear already.
    const int hiddenTop = look.hat == Hat::None ? -1 : int(rings.size()) - 1;
    Skin(mesh, rings, [&](int band, int) { return band < 0 || band == hiddenTop ? kClear : color; });

    if (look.hair == Hair::Bun) AddKnob(mesh, {0, 0.25f, -0.08f}, 0.095f, color);
    if (look.hair == Hair::Quiff) {
        const auto swept = mesh.Place({0.02f, 0.13f, 0}, Euler(0, 0, 12));
        Hull(mesh, {{-0.02f, 0.1f, 0, 0.09f}, {0.17f, 0.15f, -0.02f, 0.13f}, {0.26f, 0.08f, 0.05f, 0.13f}}, {6}, color);
    }
    if (look.hair == Hair::Ponytail) {
        Column(mesh,
               {{-0.22f, 0, 0, color, -0.25f},
                {-0.04f, 0.06f, 0.055f, color, -0.26f},
                {0.08f, 0.03f, 0.03f, color, -0.19f}},
               {6});
    }
}

void AddCap(MeshBuilder& mesh, Color color) {
    Solid(mesh, {Around(0.085f, 1.19f), Around(0.175f, 1.05f), Around(0.225f, 0.55f)}, color);
    // The peak starts at z = 0.15, inside the crown, whose front is at 0.17 * 1.19 = 0.2, so no
    // gap shows where they join.
    Hull(mesh, {{0.15f, 0.15f, 0.08f, 0.11f}, {0.28f, 0.13f, 0.08f, 0.1f}, {0.33f, 0.07f, 0.08f, 0.092f}}, {4},
         color.Shaded(0.8f));
}

void AddSunHat(MeshBuilder& mesh, Color ribbon) {
    constexpr Color kStraw = Color::Hex(0xEBCB85);
    // The bottom cap is painted here, unlike the cap's, because a brim 1.85 heads wide can be seen
    // from below.
    Skin(mesh, {Around(0.085f, 1.85f), Around(0.125f, 1.1f), Around(0.17f, 1.05f), Around(0.25f, 0.85f)},
         [&](int band, int) { return band == 1 ? ribbon : kStraw; });
}

void AddBeanie(MeshBuilder& mesh, Color color, Color cuff) {
    Skin(mesh, {Around(0.078f, 1.2f), Around(0.145f, 1.17f), Around(0.225f, 0.8f), Around(0.26f, 0)},
         [&](int band, int) { return band < 1 ? cuff : color; });
    AddKnob(mesh, {0, 0.28f, 0}, 0.055f, cuff);
}

void AddChefHat(MeshBuilder& mesh, Color ribbon) {
    Skin(mesh,
         {Around(0.085f, 1.17f), Around(0.135f, 1.1f), Around(0.23f, 1.02f), Around(0.29f, 1.4f), Around(0.37f, 1.3f),
          Around(0.41f, 0.7f)},
         [&](int band, int) { return band == 0 ? ribbon : kWhite; });
}

/// An open-face shell with two racing stripes. Its rings stand side by side from ear to ear, so that the stripes run
/// from brow to nape; where the face and neck come through, their points sink into the head.
void AddHelmetShell(MeshBuilder& mesh) {
    // Degrees from ear to ear. At 90 either way the directions lie along the axis that the steps
    // turn about, so both end rings shrink to a point. The bands between 4 and 15 become the
    // stripes.
    constexpr std::array kLatitudes{-90.f, -70.f, -54.f, -40.f, -26.f, -15.f, -4.f,
                                    4.f,   15.f,  26.f,  40.f,  54.f,  70.f,  90.f};
    constexpr int kSteps = 20, kNapeStep = 13;
    constexpr float kBrowDegrees = 18;
    const Vec3 center(0, 0.018f, -0.008f), radii(0.232f, 0.228f, 0.243f);
    // Takes in steps 14 to 19 of the eight middle rings, from straight down round to straight
    // ahead. The modulo serves the colour callback, which asks about step + 1 and must wrap from
    // 20 to 0.
    const auto isOpen = [&](int ring, int step) {
        return std::abs(kLatitudes[ring]) < 50 && step % kSteps > kNapeStep;
    };

    std::vector<Ring> rings(kLatitudes.size());
    for (int ring = 0; ring < int(rings.size()); ++ring) {
        for (int step = 0; step < kSteps; ++step) {
            // Steps are 18 degrees apart and climb from the brow over the crown: step 0 is 18
            // above straight ahead, step 4 is the top at 90, and step 13, at 252, is low on the
            // nape.
            const Quat over = AngleAxis(-kBrowDegrees - 360.0f * step / kSteps, kRight);
            const Vec3 out = over * DirectionOfYaw(kLatitudes[ring]);
            rings[ring].push_back(center + out * radii * (isOpen(ring, step) ? 0.5f : 1));
        }
    }
    Skin(mesh, rings, [&](int band, int step) {
        // This has to come first: no ring follows the last band, so the lookups of band + 1 below
        // would run off the end of kLatitudes.
        if (band < 0 || band + 1 == int(rings.size())) return kClear;
        if (isOpen(band, step) || isOpen(band + 1, step) || isOpen(band, step + 1) || isOpen(band + 1, step + 1)) {
            return kRubber;
        }
        // The middle of the band: edges 15 and 4 give 9.5, a stripe; 4 and -4 give 0, the cream
        // between the stripes; 90 and 70 give 80, the amber over an ear.
        const float latitude = std::abs(kLatitudes[band] + kLatitudes[band + 1]) / 2;
        return latitude > 75 ? Palette::kAmber : latitude > 5 && latitude < 15 ? Palette::kRed : kCream;
    });
}

void AddHelmet(MeshBuilder& mesh) {
    AddHelmetShell(mesh);
    Hull(mesh, {{0.1f, 0.185f, 0.08f, 0.13f}, {0.22f, 0.145f, 0.088f, 0.125f}, {0.275f, 0.08f, 0.095f, 0.11f}},
         {8, 0.5f}, Palette::kRed);
    BothSides(mesh, [&] {
        Tube(mesh, {{0.176f, -0.07f, 0.07f}, {0.148f, -0.145f, 0.075f}, {0.085f, -0.178f, 0.07f}, {0, -0.184f, 0.075f}},
             0.014f, kRubber, 4);
    });
}

}  // namespace

MeshPtr Head(const FigureLook& look) {
    MeshBuilder mesh;
    {
        const auto centered = mesh.Place({0, Anatomy::kHeadCenter, 0.01f});
        AddSkull(mesh, look);
        AddFace(mesh, look);
        // Under a helmet the ears go as well as the hair, since AddHair draws both.
        if (look.hat != Hat::Helmet) AddHair(mesh, look);
        switch (look.hat) {
            case Hat::None:
                break;
            case Hat::Cap:
                AddCap(mesh, look.trimColor);
                break;
            case Hat::SunHat:
                AddSunHat(mesh, look.topColor);
                break;
            case Hat::Beanie:
                AddBeanie(mesh, look.topColor, look.trimColor);
                break;
            case Hat::ChefHat:
                AddChefHat(mesh, look.trimColor);
                break;
            case Hat::Helmet:
                AddHelmet(mesh);
                break;
        }
    }
    return mesh.Finish();
}

}  // namespace courier::FigureMeshes
