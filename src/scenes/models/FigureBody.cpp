/*
 * Makes the meshes for the parts of a person from a FigureLook. Apart from the silhouette, each is
 * made around its own joint, with the joint at the origin and limbs running down along −Y.
 * Neighbouring parts reach into each other past the joints, so that no gap opens when they bend.
 * The uniform selects a more detailed version of nearly every part, and colours and sleeve lengths
 * are chosen by the same rules across parts so that they meet.
 */
#include "scenes/models/FigureMeshes.h"
#include "scenes/models/ModelColors.h"
#include "scenes/models/Sculpt.h"

namespace courier::FigureMeshes {
namespace {

using namespace Anatomy;
using namespace ModelColors;
using namespace Sculpt;
using Top = FigureLook::Top;
using Bottom = FigureLook::Bottom;

// Half the depth of the trunk. What lies on the front of the chest is placed by it, and the
// silhouette uses it too.
constexpr float kChestDepth = 0.125f;
constexpr Section kTrunk{8, 0.3f};

/// The courier is on the screen all day and close by, so gets more corners than the crowd.
bool IsCourier(const FigureLook& look) {
    // The uniform is the only mark of the courier, so anyone else given one gets the detailed
    // meshes as well.
    return look.top == Top::Uniform;
}

Section LimbSection(const FigureLook& look) {
    return {IsCourier(look) ? 8 : 5};
}

// Shared by the upper arm and the forearm, so that a sleeve cannot end in one and go on in the
// other.
bool HasLongSleeves(const FigureLook& look) {
    return look.top == Top::Jumper || look.top == Top::Jacket || IsCourier(look);
}

// Has the same radius along X and Z, unlike the flattened slices of the trunk.
Slice Round(float y, float radius, Color color) {
    return {y, radius, radius, color};
}

/// A rounded piece of limb.
MeshPtr Limb(const FigureLook& look, const std::vector<Slice>& slices) {
    MeshBuilder mesh;
    Column(mesh, slices, LimbSection(look));
    return mesh.Finish();
}

// The slices run from bottom to top. The bands on the chest come from close pairs: trim at 0.2,
// cream from 0.225 to 0.255, then trim again up to the cloth at 0.28.
void AddUniformJacket(MeshBuilder& mesh, const FigureLook& look) {
    const Color cloth = look.topColor, dark = cloth.Shaded(0.72f);
    Column(mesh,
           {{-0.05f, 0.165f, 0.118f, dark},
            {0, 0.178f, kChestDepth, cloth},
            {0.2f, 0.185f, kChestDepth, look.trimColor},
            {0.225f, 0.186f, kChestDepth, kCream},
            {0.255f, 0.187f, kChestDepth, look.trimColor},
            {0.28f, 0.188f, kChestDepth, cloth},
            {0.35f, 0.19f, 0.118f, cloth},
            {0.4f, 0.15f, 0.095f, cloth},
            {0.415f, 0.09f, 0.08f, dark},
            {0.455f, 0.1f, 0.092f, look.skinColor}},
           {12, 0.35f});
    mesh.Box({0, 0.17f, kChestDepth}, {0.016f, 0.36f, 0.008f}, dark);
    // One pocket is described, on the side of positive X, and `BothSides` makes the pair.
    BothSides(mesh, [&] { mesh.BeveledBox({0.085f, 0.09f, 0.118f}, {0.085f, 0.08f, 0.03f}, 0.01f, dark); });
}

void AddShirt(MeshBuilder& mesh, const FigureLook& look) {
    const Color cloth = look.topColor;
    // Slices must be added in rising order. The patterns below therefore have to stay between this
    // hem at −0.04 and the shoulders at 0.35.
    std::vector<Slice> slices{{-0.04f, 0.172f, kChestDepth, cloth}};
    if (look.top == Top::Stripes) {
        // A stripe is a pair of slices, from trim to cloth 0.06 higher: 0.07 to 0.13 and 0.2 to
        // 0.26.
        for (float y : {0.07f, 0.2f}) {
            slices.push_back({y, 0.175f, kChestDepth, look.trimColor});
            slices.push_back({y + 0.06f, 0.177f, kChestDepth, cloth});
        }
    } else if (look.top == Top::Jumper) {
        slices.push_back({0.17f, 0.175f, kChestDepth, look.trimColor});
        slices.push_back({0.25f, 0.178f, kChestDepth, cloth});
    }
    // Shoulders and neck are the same for all shirts. A top without a pattern goes straight from
    // the hem to here.
    slices.insert(slices.end(), {{0.35f, 0.195f, kChestDepth, cloth},
                                 {0.41f, 0.075f, 0.065f, look.skinColor},
                                 {0.47f, 0.055f, 0.055f, kClear}});
    Column(mesh, slices, kTrunk);
}

/// What is worn or printed on the front of the shirt.
void AddShirtFront(MeshBuilder& mesh, const FigureLook& look) {
    // Slightly in front of the cloth, as two faces at the same depth would flicker.
    constexpr float kFront = kChestDepth + 0.004f;
    if (look.top == Top::TShirt) Spot(mesh, {0, 0.21f, kFront}, Vec2(0.06f), look.trimColor);
    if (look.top == Top::Jacket) {
        // The strip of shirt in the open jacket widens from 0.06 at the waist to 0.13 at the
        // collar.
        mesh.Quad({-0.03f, -0.04f, kFront}, {0.03f, -0.04f, kFront}, {0.065f, 0.335f, kFront},
                  {-0.065f, 0.335f, kFront}, look.trimColor);
    }
    if (look.top == Top::Apron) {
        mesh.TaperedBox({0, -0.04f, kChestDepth}, {0.26f, 0.03f}, {0.19f, 0.02f}, 0.32f, look.trimColor);
        // The waistband goes all the way round, a little wider than the shirt so that it shows
        // outside it. The lower half of the apron is part of the hips.
        Column(mesh, {{-0.03f, 0.18f, 0.133f, look.trimColor}, {0.02f, 0.18f, 0.133f, look.trimColor}}, kTrunk);
        BothSides(mesh, [&] {
            Tube(mesh, {{0.08f, 0.27f, 0.125f}, {0.08f, 0.355f, 0.124f}, {0.07f, 0.42f, 0.06f}}, 0.016f, look.trimColor,
                 3);
        });
    }
}

}  // namespace

MeshPtr Chest(const FigureLook& look) {
    MeshBuilder mesh;
    {
        // Widens all that is added while `stout` lives, without making it taller. A girth of 1.2
        // turns the depth of 0.125 into 0.15. The block ends the placement before the mesh is
        // finished.
        const auto stout = mesh.Place(Vec3(0), kNoRotation, {look.girth, 1, look.girth});
        if (IsCourier(look)) {
            AddUniformJacket(mesh, look);
        } else {
            AddShirt(mesh, look);
            AddShirtFront(mesh, look);
        }
    }
    return mesh.Finish();
}

MeshPtr Hips(const FigureLook& look) {
    const Color cloth = look.bottomColor;
    MeshBuilder mesh;
    {
        const auto stout = mesh.Place(Vec3(0), kNoRotation, {look.girth, 1, look.girth});
        // Ends 0.01 above the chest's joint, inside the lower edge of the jacket or shirt, so the
        // waist stays closed when the chest leans.
        const Slice waist{kWaist + 0.01f, 0.155f, 0.108f, kClear};
        if (look.bottom == Bottom::Skirt) {
            Column(mesh, {{-0.34f, 0.26f, 0.28f, cloth}, {-0.04f, 0.2f, 0.16f, cloth}, waist}, {8});
        } else {
            Column(mesh, {{-0.09f, 0.13f, 0.08f, cloth}, {0, 0.172f, 0.118f, cloth}, waist}, kTrunk);
        }
        // Depends on the top and not on the bottom, since the apron hangs down over skirt and
        // trousers alike.
        if (look.top == Top::Apron) {
            mesh.TaperedBox({0, -0.26f, 0.17f}, {0.34f, 0.02f}, {0.28f, 0.03f}, 0.32f, look.trimColor, {0, -0.045f});
        }
    }
    return mesh.Finish();
}

MeshPtr UpperArm(const FigureLook& look) {
    const Color sleeve = look.topColor;
    if (IsCourier(look)) {
        // Tapers to a narrow end 0.05 below the elbow, which fills the joint when the arm bends.
        // The slices above 0 round off the shoulder.
        return Limb(look, {Round(-kUpperArm - 0.05f, 0.025f, sleeve), Round(-kUpperArm - 0.01f, 0.056f, sleeve),
                           Round(-0.14f, 0.064f, kCream), Round(-0.11f, 0.065f, sleeve), Round(0, 0.068f, sleeve),
                           Round(0.045f, 0.052f, sleeve), Round(0.065f, 0.02f, sleeve)});
    }
    // A short sleeve ends at −0.15, and the arm below it is skin. With long sleeves both colours
    // are the same and no edge shows.
    const Color lower = HasLongSleeves(look) ? sleeve : look.skinColor;
    return Limb(look, {Round(-kUpperArm - 0.02f, 0.05f, lower), Round(-0.15f, 0.06f, sleeve), Round(0, 0.064f, sleeve),
                       Round(0.05f, 0.036f, sleeve)});
}

MeshPtr Forearm(const FigureLook& look) {
    // Chosen as in `UpperArm`, so that the colours agree at the elbow.
    const Color cover = HasLongSleeves(look) ? look.topColor : look.skinColor;
    if (IsCourier(look)) {
        const Color cuff = cover.Shaded(0.72f);
        // From the wrist up: a dark cuff, a little cloth, then a cream band from 0.05 to 0.07 that
        // stands out from the sleeve.
        return Limb(look, {Round(-kForearm + 0.005f, 0.039f, cuff), Round(-kForearm + 0.04f, 0.041f, cover),
                           Round(-kForearm + 0.05f, 0.048f, kCream), Round(-kForearm + 0.07f, 0.049f, cover),
                           Round(0, 0.056f, cover), Round(0.04f, 0.035f, cover)});
    }
    return Limb(look, {Round(-kForearm, 0.043f, cover), Round(0.025f, 0.051f, cover)});
}

MeshPtr Hand(const FigureLook& look, float side) {
    MeshBuilder mesh;
    if (IsCourier(look)) {
        mesh.Ball({0, -0.05f, 0}, {0.044f, 0.072f, 0.056f}, look.trimColor, 8, 5);
        // The thumb sits at the front and towards the body: on the left, where `side` is −1, it
        // moves to +X. The simpler hand below has no thumb and is the same on both sides.
        mesh.Ball({-side * 0.015f, -0.04f, 0.05f}, {0.022f, 0.036f, 0.024f}, look.trimColor, 6, 3);
    } else {
        const Color skin = look.skinColor;
        Column(mesh, {Round(-0.105f, 0.032f, skin), {-0.06f, 0.046f, 0.058f, skin}, Round(0.01f, 0.036f, kClear)},
               LimbSection(look));
    }
    return mesh.Finish();
}

MeshPtr Thigh(const FigureLook& look) {
    // Also under a skirt, where a striding knee then seems to lift the hem.
    const Color cover = look.bottomColor;
    if (IsCourier(look)) {
        return Limb(look, {Round(-kThigh - 0.06f, 0.03f, cover), Round(-kThigh - 0.02f, 0.066f, cover),
                           Round(-kThigh + 0.04f, 0.075f, cover), Round(0, 0.09f, cover), Round(0.06f, 0.05f, cover)});
    }
    // The hip joints keep their distance whatever the girth, so the thigh grows only by its root:
    // a girth of 1.44 gives 1.2 × 0.086, about 0.103. The knee end stays as it is, to fit the
    // shin.
    return Limb(look, {Round(-kThigh - 0.025f, 0.074f, cover), Round(0.02f, 0.086f * std::sqrt(look.girth), kClear)});
}

MeshPtr Shin(const FigureLook& look) {
    // Anything shorter than trousers leaves the shin bare, and a bare leg is also thinner than a
    // trouser leg.
    const bool bare = look.bottom != Bottom::Trousers;
    const Color cover = bare ? look.skinColor : look.bottomColor;
    if (IsCourier(look)) {
        const Color turnUp = cover.MixedWith(kWhite, 0.3f);
        // The slices at 0.07 and 0.072 lie almost at one height but differ in radius, which makes
        // the ledge at the top of the turn-up.
        return Limb(look, {Round(-kShin + 0.02f, 0.066f, turnUp), Round(-kShin + 0.07f, 0.067f, cover),
                           Round(-kShin + 0.072f, 0.06f, cover), Round(0, 0.07f, cover), Round(0.04f, 0.045f, cover)});
    }
    return Limb(look, {Round(-kShin, bare ? 0.042f : 0.058f, cover), Round(0.03f, bare ? 0.054f : 0.067f, cover)});
}

MeshPtr Shoe(const FigureLook& look) {
    // The origin is the ankle, so the ground lies this far below it. Nothing may reach lower, or
    // the shoe would sink into the road.
    constexpr float kSole = -kAnkleHeight;
    MeshBuilder mesh;
    if (IsCourier(look)) {
        // The upper starts 0.01 to 0.02 above the ground and leaves the lowest part to the cream
        // sole, which rises to 0.028 and so covers the seam.
        Hull(mesh,
             {{kHeel - 0.005f, 0.04f, kSole + 0.02f, 0.02f},
              {-0.04f, 0.06f, kSole + 0.01f, 0.05f},
              {0.04f, 0.063f, kSole + 0.01f, 0.04f},
              {0.11f, 0.062f, kSole + 0.01f, -0.002f},
              {kToe + 0.005f, 0.04f, kSole + 0.02f, -0.025f}},
             {8, 0.4f}, look.shoeColor);
        // The sole reaches 0.01 past toe and heel, and the upper only 0.005, so a thin rim of sole
        // shows at both ends.
        const float middle = (kToe + kHeel) / 2, half = (kToe - kHeel) / 2 + 0.01f;
        Column(mesh, {{kSole, 0.066f, half, kCream, middle}, {kSole + 0.028f, 0.066f, half, kCream, middle}},
               {12, 0.5f});
    } else {
        Hull(mesh, {{kHeel, 0.05f, kSole, 0.015f}, {0.06f, 0.06f, kSole, 0.015f}, {kToe, 0.045f, kSole, -0.03f}}, {4},
             look.shoeColor);
    }
    return mesh.Finish();
}

// Stands in the space of the whole body, with the ground at 0, so its heights are sums over the
// joints and must be changed by hand when the proportions change.
MeshPtr Silhouette(const FigureLook& look) {
    const Color legs = look.bottom == Bottom::Trousers ? look.bottomColor : look.skinColor;
    // A hat is shown by its colour alone, over the same shape as hair.
    const Color crown = look.hat == FigureLook::Hat::None ? look.hairColor : look.trimColor;
    const float wide = 0.2f * look.girth, deep = kChestDepth * look.girth;
    // A skirt brings the lower edge of the trunk down from 0.7 to 0.46 and hides more of the legs.
    const float hem = look.bottom == Bottom::Skirt ? 0.46f : 0.7f;
    MeshBuilder mesh;
    for (float side : kSides) {
        // The feet are set 0.14 ahead on the right and behind on the left, so the still shape
        // looks like someone walking.
        mesh.Rod({side * kHipSpread, 0, side * 0.14f}, {side * kHipSpread, kHipHeight, 0}, 0.08f, 0.1f, legs, 3);
    }
    Column(mesh,
           {{hem, wide, deep, look.bottomColor},
            {0.84f, wide, deep, look.topColor},
            {1.28f, wide + 0.05f, deep, look.topColor}},
           {4});
    // The head is a column of its own, just above the shoulders, and does not widen with the
    // girth.
    Column(mesh, {{1.3f, 0.13f, 0.13f, look.skinColor}, {1.55f, 0.19f, 0.18f, crown}, {1.72f, 0.13f, 0.13f, crown}},
           {4});
    return mesh.Finish();
}

}  // namespace courier::FigureMeshes
