/*
 * Shapes the cars out of a table of designs: a detailed body, a rough silhouette for the distance,
 * and a wheel. The body is skinned over cross-sections, first the lower part along the car and
 * then the cabin from the belt up, and gets its glass, lamps, seams and load on top. Flat details
 * lie a few millimetres above what they cover, one coat over another. Parts that come in pairs are
 * written for the right side and mirrored. Placements on the mesh builder hold until their
 * variable goes out of scope, so the blocks around them matter.
 */
#include "scenes/models/CarMeshes.h"

#include "scenes/models/ModelColors.h"
#include "scenes/models/Sculpt.h"

namespace courier {

const CarDesign& DesignOf(CarShape shape) {
    // Windows along the cabin's side, as shares of its length from the rear (0) to the front (1).
    static const std::vector<Vec2> one{{0.05f, 0.96f}}, two{{0.04f, 0.46f}, {0.51f, 0.97f}};
    static const std::vector<Vec2> three{{0.03f, 0.3f}, {0.34f, 0.62f}, {0.66f, 0.98f}};
    static const std::array<CarDesign, kCarShapes.size()> designs{{
        {CarShape::Hatchback, 1.72f, 3.7f, 1.15f, 0.98f, 1.6f, {-1.62f, 0.85f}, {-1.25f, 0.35f}, two, true},
        {CarShape::Saloon, 1.78f, 4.4f, 1.35f, 0.96f, 1.54f, {-1.4f, 0.95f}, {-0.9f, 0.4f}, two},
        {CarShape::Van, 1.86f, 4.5f, 1.4f, 1.12f, 2.08f, {-2.06f, 1.55f}, {-2.0f, 1.1f}, {{0.7f, 0.98f}}, true},
        {CarShape::Pickup, 1.84f, 4.6f, 1.42f, 1.05f, 1.76f, {-0.35f, 1.15f}, {-0.28f, 0.75f}, one},
        {CarShape::Taxi, 1.78f, 4.3f, 1.32f, 0.98f, 1.62f, {-1.35f, 0.95f}, {-0.98f, 0.48f}, two},
        {CarShape::Estate, 1.78f, 4.5f, 1.38f, 0.98f, 1.58f, {-2.04f, 1.0f}, {-1.8f, 0.5f}, three},
        {CarShape::Bubble, 1.6f, 3.0f, 0.88f, 0.96f, 1.64f, {-1.2f, 0.78f}, {-0.7f, 0.3f}, one, true},
    }};
    // A new shape needs a row in the table, since the result of the search is used without a test
    // for the end. The table is static, so the reference stays valid.
    return *std::ranges::find(designs, shape, &CarDesign::shape);
}

namespace CarMeshes {
namespace {

using namespace ModelColors;
using namespace Sculpt;

constexpr float kSill = 0.26f;      ///< The body's height over the road.
constexpr float kBumper = 0.07f;    ///< How far the bumpers stand out.
constexpr float kShoulder = 0.13f;  ///< The cut from the flank in to the bonnet.
constexpr float kProud = 0.008f;    ///< Of glass and markings, so that they do not flicker in the distance.
constexpr float kEaves = 0.11f;     ///< From the top of the windows to the top of the roof.

constexpr Color kPlate = Color::Hex(0xF7DE7A);

/// A flat face, from its bottom left counter-clockwise, on which things are drawn in shares of its size.
struct Face {
    Vec3 a, b, c, d;

    // `u` runs from the left edge to the right and `v` from the bottom up, so At(0.5, 0) is the
    // middle of the lower edge.
    Vec3 At(float u, float v) const { return glm::mix(glm::mix(a, b, u), glm::mix(d, c, u), v); }

    /// Paints from u.x to u.y; `slant` shifts the upper edge along.
    void Paint(MeshBuilder& mesh, Vec2 u, Vec2 v, Color color, int coat = 1, float slant = 0) const {
        // The cross product of the diagonals points to the side from which the corners run
        // counter-clockwise, which is outwards. A second coat lies 0.016 out and so covers the
        // first.
        const auto raised = mesh.Place(Normalized(glm::cross(c - a, d - b)) * (kProud * coat));
        mesh.Quad(At(u.x, v.x), At(u.y, v.x), At(u.y + slant, v.y), At(u.x + slant, v.y), color);
    }

    void Glaze(MeshBuilder& mesh, Vec2 u, Vec2 v = {0.1f, 0.94f}) const {
        // The glint ends at 0.2 + 0.15 + 0.22 = 0.57 of the pane's width, even at its slanted
        // upper end, and so stays on the glass.
        const float wide = u.y - u.x, glint = u.x + 0.2f * wide;
        Paint(mesh, u, v, kGlass);
        Paint(mesh, {glint, glint + 0.15f * wide}, v, kGlass.MixedWith(kGlint, 0.4f), 2, 0.22f * wide);
    }
};

/// The body's cross-section at z, drawn in by `inset` and lowered by `drop` towards the ends.
Ring BodyRing(const CarDesign& car, float z, float bottom, float inset = 0, float drop = 0) {
    // The bonnet falls from the cabin's front foot to the nose by 0.07 in all. A hatchback has
    // these at 0.85 and 1.85, so at z = 1.35 it is 0.035 lower.
    const float bonnet = 0.07f * InverseLerp(car.cabinFoot.y, car.length / 2, z);
    const float x = car.width / 2 - inset, top = car.belt - bonnet - drop;
    // Keeps the flank above the bottom where a wheel arch raises it, or the outline would fold
    // over itself.
    const float flank = std::max(top - kShoulder, bottom + 0.02f);
    return {{x, bottom, z},          {x, flank, z},  {x - kShoulder, top, z},
            {kShoulder - x, top, z}, {-x, flank, z}, {-x, bottom, z}};
}

void AddLowerBody(MeshBuilder& mesh, const CarDesign& car, Color paint) {
    // Along the car from the axle, and the height of the wheel arch there.
    const std::array<Vec2, 6> arch{
        {{-0.44f, kSill}, {-0.38f, 0.57f}, {-0.16f, 0.76f}, {0.16f, 0.76f}, {0.38f, 0.57f}, {0.44f, kSill}}};
    // The bumpers stand out from here, which brings the whole car to its design length.
    const float end = car.length / 2 - kBumper;
    std::vector<Ring> rings{BodyRing(car, -end, kSill + 0.06f, 0.12f, 0.1f), BodyRing(car, 0.11f - end, kSill)};
    for (float axle : {-car.axle, car.axle}) {
        // The rings' lower edges follow the arch, which cuts the wheel openings. Rings must run
        // from back to front, so an axle plus 0.44 may not pass `end` − 0.11. The bubble car just
        // reaches this: 0.88 + 0.44 = 1.32 = 1.43 − 0.11.
        for (Vec2 point : arch) rings.push_back(BodyRing(car, axle + point.x, point.y));
    }
    rings.push_back(BodyRing(car, end - 0.11f, kSill));
    rings.push_back(BodyRing(car, end, kSill + 0.06f, 0.12f, 0.09f));
    // Side 5 joins a ring's last point to its first, which is the underside.
    Skin(mesh, rings, [&](int, int side) { return side == 5 ? kRubber : paint; });
    // A dark core that closes the view through the arches. Its top is at 0.76, level with the
    // arch, and its sides are 0.25 in from the flanks, just clear of the wheels, which reach 0.24
    // in.
    mesh.Box({0, 0.48f, 0}, {car.width - 0.5f, 0.56f, 2 * car.axle + 0.9f}, kRubber.Shaded(0.7f));
}

/// A level cut through the cabin, a rectangle whose corners are cut off for the pillars.
Ring CabinRing(float halfWidth, Vec2 ends, float y) {
    constexpr float kPillar = 0.07f;
    // Side i runs from point i to the next: 0 is the windscreen, 2 the right flank, 4 the rear and
    // the odd ones the pillars. `ends` holds the rear z, then the front z.
    const float x = halfWidth, in = halfWidth - kPillar;
    return {{-in, y, ends.y}, {in, y, ends.y},  {x, y, ends.y - kPillar},  {x, y, ends.x + kPillar},
            {in, y, ends.x},  {-in, y, ends.x}, {-x, y, ends.x + kPillar}, {-x, y, ends.y - kPillar}};
}

Color RoofColor(const CarDesign& car, Color paint) {
    return car.creamRoof ? kCream : paint;
}

void AddCabin(MeshBuilder& mesh, const CarDesign& car, Color paint) {
    const float half = car.width / 2 - kShoulder;
    // Sunk 0.03 into the body, so that no gap shows along the belt.
    const Ring foot = CabinRing(half + 0.02f, car.cabinFoot, car.belt - 0.03f);
    const Ring top = CabinRing(half - 0.08f, car.cabinTop, car.roof - kEaves);
    const Ring eaves = CabinRing(half - 0.13f, car.cabinTop + Vec2(0.08f, -0.1f), car.roof - 0.035f);
    // The roof draws in by 0.28 at the rear and 0.3 at the front, so `cabinTop` must be clearly
    // longer than 0.58.
    const Ring crown = CabinRing(half - 0.3f, car.cabinTop + Vec2(0.28f, -0.3f), car.roof);
    Skin(mesh, {foot, top, eaves, crown}, [&](int band, int) {
        return band < 0 ? kClear : band == 0 ? paint : RoofColor(car, paint);
    });

    // Good for sides 0 to 6, as the next point is not wrapped round.
    const auto face = [&](int side) { return Face{foot[side], foot[side + 1], top[side + 1], top[side]}; };
    const bool van = car.shape == CarShape::Van;
    face(0).Glaze(mesh, {0.02f, 0.98f});
    face(4).Glaze(mesh, {0.05f, 0.95f}, {van ? 0.4f : 0.16f, 0.9f});
    BothSides(mesh, [&] {
        // This face runs from front to back, against the windows' shares, so they are flipped:
        // {0.04, 0.46} becomes {0.54, 0.96}.
        for (Vec2 window : car.windows) face(2).Glaze(mesh, {1 - window.y, 1 - window.x});
        if (!van) return;
        // The van's window ends at 0.3 on this face, so the sign starts behind it.
        face(2).Paint(mesh, {0.37f, 0.95f}, {0.2f, 0.82f}, kCream);
        face(2).Paint(mesh, {0.42f, 0.8f}, {0.55f, 0.68f}, Palette::kRed, 2, 0.02f);
        face(2).Paint(mesh, {0.42f, 0.88f}, {0.34f, 0.44f}, Palette::kTeal, 2, 0.02f);
    });
}

// Works in a space whose z = 0 is the end of the body and whose +Z points away from the car, so
// that it serves the front and the rear alike.
void AddBumperAndPlate(MeshBuilder& mesh, const CarDesign& car) {
    const float half = car.width / 2;
    Hull(mesh,
         {{-0.2f, half + 0.015f, 0.25f, 0.43f},
          {0, half - 0.03f, 0.25f, 0.43f},
          {kBumper - kProud, half - 0.16f, 0.28f, 0.41f}},
         {4}, kChrome);
    // The bumper's face is at 0.062, the plate at 0.07 and its marks at 0.078, so none of them
    // share a plane.
    Patch(mesh, {0, 0.345f, kBumper}, {0.4f, 0.11f}, kPlate);
    Patch(mesh, {-0.1f, 0.345f, kBumper + kProud}, {0.1f, 0.05f}, kIron);
    Patch(mesh, {0.07f, 0.345f, kBumper + kProud}, {0.17f, 0.05f}, kIron);
}

void AddEnds(MeshBuilder& mesh, const CarDesign& car, Color paint) {
    const float end = car.length / 2 - kBumper, lampX = car.width / 2 - 0.33f, lampY = car.belt - 0.33f;
    {
        // The block ends this placement before the tail's begins, or the tail would be placed
        // relative to the nose.
        const auto nose = mesh.Place({0, 0, end});
        AddBumperAndPlate(mesh, car);
        // Reaches to 0.21 short of the lamps' centres, which leaves 0.06 beside their rims of
        // 0.15.
        Patch(mesh, {0, lampY - 0.03f, kProud}, {2 * lampX - 0.42f, 0.2f}, kRubber);
        for (float y : {-0.065f, 0.005f}) Patch(mesh, {0, lampY + y, 2 * kProud}, {2 * lampX - 0.48f, 0.025f}, kChrome);
        BothSides(mesh, [&] {
            const auto lamp = mesh.Place({lampX, lampY, 0});
            Turned(mesh, {{0.15f, -0.06f, kChrome}, {0.125f, 0.04f, kHeadlamp}, {0, 0.06f}}, 8);
        });
    }
    // After the half turn +Z points backwards out of the car and X is flipped, so the exhaust at
    // 0.45 comes out on the left.
    const auto tail = mesh.Place({0, 0, -end}, Euler(0, 180, 0));
    AddBumperAndPlate(mesh, car);
    Patch(mesh, {0, lampY + 0.01f, kProud}, {2 * lampX - 0.36f, 0.19f}, paint.Shaded(0.78f));
    Patch(mesh, {0, lampY + 0.04f, 2 * kProud}, {0.3f, 0.035f}, kChrome);
    mesh.Rod({0.45f, 0.22f, -0.2f}, {0.45f, 0.22f, 0.05f}, 0.04f, 0.04f, kSteel, 4);
    BothSides(mesh, [&] {
        // From the lamp's centre the red glass covers −0.16 to 0.06 and the indicator 0.07 to
        // 0.16, which leaves a dark rim and a thin bar between them.
        Patch(mesh, {lampX, lampY + 0.01f, kProud}, {0.36f, 0.19f}, kRubber);
        Patch(mesh, {lampX - 0.05f, lampY + 0.01f, 2 * kProud}, {0.22f, 0.15f}, kTailLamp);
        Patch(mesh, {lampX + 0.115f, lampY + 0.01f, 2 * kProud}, {0.09f, 0.15f}, kIndicator);
    });
}

/// The mirror, door seams and handles of the right flank, and a taxi's chequers.
void AddFlank(MeshBuilder& mesh, const CarDesign& car, Color paint) {
    // `doors` is half the length of the door area, and stops 0.03 short of the wheel arches.
    const float half = car.width / 2, doors = car.axle - 0.47f, top = car.belt - kShoulder;
    mesh.Box({half - 0.06f, car.belt + 0.08f, car.cabinFoot.y - 0.28f}, {0.16f, 0.12f, 0.07f}, RoofColor(car, paint));

    // Seen from outside, +X now points to the back of the car.
    const auto flank = mesh.Place({half + kProud, 0, 0}, Euler(0, 90, 0));
    Patch(mesh, {0, kSill + 0.04f, 0}, {2 * doors + 0.04f, 0.08f}, paint.Shaded(0.6f));
    // The rear seam follows the pillar behind the front window, unless the wheel arch comes first.
    // For a hatchback the pillar is at 0.41 and the limit at 0.68, so 0.41 holds; for the bubble
    // car 1.14 is cut to 0.41.
    const float pillar = -Lerp(car.cabinFoot.x, car.cabinFoot.y, car.windows.back().x - 0.02f);
    for (float seam : {-doors, std::min(pillar, doors)}) {
        Patch(mesh, {seam, (top + kSill) / 2, 0}, {0.018f, top - kSill}, paint.Shaded(0.6f));
    }
    Patch(mesh, {std::min(pillar, doors) - 0.16f, top - 0.07f, 0}, {0.16f, 0.04f}, kChrome);
    if (car.shape != CarShape::Taxi) return;
    constexpr int kChequers = 12;
    // The squares alternate between two rows that meet at 0.58. A taxi's doors are 1.7 long, so a
    // square is about 0.14 wide.
    const float square = 2 * doors / kChequers;
    for (int i = 0; i < kChequers; ++i) {
        Patch(mesh, {(i + 0.5f) * square - doors, i % 2 ? 0.53f : 0.63f, kProud}, {square, 0.1f}, kInk);
    }
}

void AddPickupBed(MeshBuilder& mesh, const CarDesign& car, Color paint) {
    // The bed runs from near the tail to the foot of the cabin: −2.1 to −0.35. The crates' fixed
    // places below rely on that room.
    const float back = 0.2f - car.length / 2, front = car.cabinFoot.x, x = car.width / 2 - kShoulder - 0.04f;
    mesh.Floor({{-x, back}, {x, front}}, car.belt + kProud, kIron);
    mesh.Box({0, car.belt + 0.08f, back + 0.04f}, {2 * x - 0.08f, 0.18f, 0.08f}, paint);
    BothSides(mesh, [&] { mesh.Box({x, car.belt + 0.08f, (back + front) / 2}, {0.08f, 0.18f, front - back}, paint); });
    for (const auto& [at, produce] :
         {std::pair{Vec2(-0.3f, -0.85f), Color::Hex(0xF08A2B)}, {Vec2(0.25f, -1.55f), Palette::kLeaves}}) {
        mesh.Box(AtHeight(at, car.belt + 0.17f), {0.66f, 0.34f, 0.6f}, kCardboard);
        // The centre lies 0.02 below the crate's rim, so the upper part shows as a heap.
        mesh.Ball(AtHeight(at, car.belt + 0.32f), {0.32f, 0.17f, 0.29f}, produce, 6, 3);
    }
}

void AddLoad(MeshBuilder& mesh, const CarDesign& car, Color paint) {
    if (car.shape == CarShape::Pickup) AddPickupBed(mesh, car, paint);
    if (car.shape == CarShape::Taxi) {
        mesh.TaperedBox({0, car.roof, -0.2f}, {0.62f, 0.26f}, {0.58f, 0.24f}, 0.05f, kInk);
        mesh.TaperedBox({0, car.roof + 0.05f, -0.2f}, {0.58f, 0.24f}, {0.48f, 0.12f}, 0.16f, kHeadlamp);
    }
    if (car.shape == CarShape::Estate) {
        BothSides(mesh, [&] { mesh.Box({0.42f, car.roof + 0.02f, -0.65f}, {0.05f, 0.08f, 1.6f}, kChrome); });
        mesh.BeveledBox({0, car.roof + 0.14f, -0.75f}, {0.76f, 0.26f, 0.95f}, 0.05f, kLeather);
        // The straps are 0.02 larger than the luggage both ways, and so stand out 0.01 around it.
        for (float z : {-0.5f, -1.0f}) mesh.Box({0, car.roof + 0.14f, z}, {0.78f, 0.28f, 0.06f}, kCardboard);
    }
}

}  // namespace

MeshPtr Body(const CarDesign& design, Color paint) {
    MeshBuilder mesh;
    AddLowerBody(mesh, design, paint);
    AddCabin(mesh, design, paint);
    AddEnds(mesh, design, paint);
    // AddFlank draws one side, while the other steps do their own mirroring, so it alone is
    // wrapped here.
    BothSides(mesh, [&] { AddFlank(mesh, design, paint); });
    AddLoad(mesh, design, paint);
    return mesh.Finish();
}

MeshPtr Silhouette(const CarDesign& design, Color paint) {
    const float half = design.width / 2, end = design.length / 2 - kBumper;
    const auto cabin = [&](float y, float inset, Vec2 ends, Color color) {
        // Turns the cabin's two ends into half a length and a centre: −1.62 and 0.85 give 1.235
        // and −0.385.
        return Slice{y, half - inset, (ends.y - ends.x) / 2, color, (ends.x + ends.y) / 2};
    };
    const Color roof = RoofColor(design, paint);
    MeshBuilder mesh;
    Column(mesh,
           {{kSill, half, end, paint},
            {design.belt - kShoulder, half, end, paint},
            cabin(design.belt, kShoulder, design.cabinFoot, design.shape == CarShape::Van ? paint : kGlass),
            cabin(design.roof - kEaves, 0.21f, design.cabinTop, roof),
            cabin(design.roof, 0.32f, design.cabinTop + Vec2(0.15f, -0.15f), roof)},
           {4});
    // A van's sides are mostly metal, so its cabin is painted and the windscreen added as a single
    // pane.
    if (design.shape == CarShape::Van) {
        const float x = half - 0.25f, low = design.belt + 0.1f, high = design.roof - kEaves;
        mesh.Quad({-x, low, design.cabinFoot.y}, {x, low, design.cabinFoot.y}, {x, high, design.cabinTop.y + 0.05f},
                  {-x, high, design.cabinTop.y + 0.05f}, kGlass);
    }
    BothSides(mesh, [&] {
        // The wheels are boxes within the mesh, 0.62 high and centred at 0.31 to stand on the
        // road.
        for (float z : {-design.axle, design.axle}) mesh.Box({half - 0.1f, 0.31f, z}, {0.26f, 0.62f, 0.62f}, kRubber);
        Patch(mesh, {half - 0.33f, design.belt - 0.33f, end + 0.03f}, Vec2(0.24f), kHeadlamp);
        mesh.Panel({half - 0.33f, design.belt - 0.33f, -end - 0.03f}, {0.32f, 0.16f}, kTailLamp);
    });
    return mesh.Finish();
}

MeshPtr Wheel(float side) {
    constexpr float kRadius = CarDesign::kWheelRadius;
    MeshBuilder mesh;
    {
        // Turns the profile's +Z to the car's outer side, so that the hubcap faces away from the
        // car on the left and on the right.
        const auto outwards = mesh.Place(Vec3(0), Euler(0, 90 * side, 0));
        Turned(mesh, {{kRadius, -0.24f, kRubber}, {kRadius, -0.02f, kRubber}, {0.22f, 0.02f}}, 12);
        Spot(mesh, {0, 0, 0.02f}, Vec2(0.22f), kChrome, 12);
        // Slots in the hubcap show that the wheel turns.
        for (int i = 0; i < 5; ++i) {
            // Five slots at steps of 72 degrees make the full circle, one coat above the hubcap.
            const auto round = mesh.Place({0, 0, 0.02f + kProud}, Euler(0, 0, 72.0f * i));
            mesh.Triangle({0, 0.07f, 0}, {0.045f, 0.18f, 0}, {-0.045f, 0.18f, 0}, kSteel.Shaded(0.8f));
        }
    }
    return mesh.Finish();
}

}  // namespace CarMeshes
}  // namespace courier
