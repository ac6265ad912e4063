/*
 * Builds one cottage from a handful of random choices. BuildCottage draws them into a Cottage
 * first, so that walls, porch and roof agree, then raises four walls, the porch, the cornice and
 * the roof in turn. Every part gets a plot of its own, moved and turned to where it belongs, and
 * builds in local coordinates with -Z facing outwards.
 */
#include "scenes/town/Cottage.h"

#include "scenes/town/Grounds.h"
#include "scenes/town/Joinery.h"
#include "scenes/town/Roofs.h"

namespace courier::Town {
namespace {

constexpr float kGroundFloor = 3.4f, kUpperFloor = 2.5f;

struct Cottage {
    Vec2 size;
    bool hasUpperFloor;
    Color wall, tiles, paint;
    WindowStyle windows;

    // From the ground to the underside of the cornice: 3.4 m, or 5.9 m with an upper floor.
    float Height() const { return kGroundFloor + (hasUpperFloor ? kUpperFloor : 0); }
};

// The plot lies at the foot of the wall's middle. Windows come in mirrored pairs, which leaves the
// centre of the front free for the door.
void BuildWall(const Plot& plot, const Cottage& cottage, float width, bool isFront) {
    Face(plot.body, Vec3(0), {width, 0.5f}, kBrick);
    Face(plot.body, kUp * 0.5f, {width, cottage.Height() - 0.5f}, cottage.wall);
    WindowStyle windows = cottage.windows;
    if (!isFront) windows.flowerChance = 0;
    for (float side : {-1.0f, 1.0f}) {
        // On a front of 9.5 m the windows sit 3.1 m from the middle, on a side of 7 m 1.5 m from
        // it.
        const float x = side * width * (isFront ? 0.33f : 0.22f);
        // The strip is 0.24 wide and centred 0.1 in from the edge, so it reaches 2 cm past the
        // corner and covers the joint with the next wall's strip.
        Face(plot.detail, {side * (width / 2 - 0.1f), 0.5f, -0.02f}, {0.24f, cottage.Height() - 0.5f}, kTrim);
        FitWindow(plot.At({x, 1.2f, 0}), windows);
        if (cottage.hasUpperFloor) FitWindow(plot.At({x, kGroundFloor + 0.6f, 0}), windows);
    }
}

void BuildPorch(const Plot& plot, const Cottage& cottage) {
    constexpr Vec2 kSize{2.4f, 1.6f};
    constexpr float kHeight = 3;
    FitDoor(plot, cottage.paint);
    Stack(plot.detail, {0, 0, -kSize.y / 2}, AtHeight(kSize + 0.3f, 0.05f), kStone);
    // Posts stand at the outer corners alone; the house wall closes the inner side.
    for (float x : {-kSize.x / 2, kSize.x / 2}) Bar(plot.body, {x, 0, -kSize.y}, {x, kHeight, -kSize.y}, 0.11f, kTrim);
    plot.body.Box({0, kHeight, -kSize.y / 2}, AtHeight(kSize + Vec2(0.6f, 0.2f), 0.16f), kTrim);
    // 0.08 is half the slab's thickness, so the roof starts on its top. The quarter turn swaps
    // width and depth, hence the swapped size.
    RaiseGableRoof(plot.At({0, kHeight + 0.08f, -kSize.y / 2}, 90), {kSize.y, kSize.x}, 1, cottage.tiles,
                   cottage.paint);
}

// The plot is the centre of the house at the top of its cornice. A hipped roof needs an upper
// floor: a low cottage that draws kind 1 falls through to the gable with dormers.
void RaiseRoof(const Plot& plot, const Cottage& cottage) {
    const int kind = plot.random.Int(0, 2);
    if (kind == 0) {
        RaiseGableRoof(plot.At(Vec3(0), 90), {cottage.size.y, cottage.size.x}, 3.5f, cottage.tiles, cottage.wall);
    } else if (kind == 1 && cottage.hasUpperFloor) {
        RaiseHipRoof(plot, cottage.size, 2.7f, cottage.tiles);
    } else {
        RaiseGableRoof(plot, cottage.size, 3.3f, cottage.tiles, cottage.wall);
        for (float x : Spread(cottage.size.x, 2)) {
            AddDormer(plot.At({x * 1.1f, 0.6f, 0.5f - cottage.size.y / 2}), cottage.tiles, cottage.wall);
        }
    }
    AddChimney(plot.At({cottage.size.x * 0.24f, 0.5f, 0.9f}), 3.3f);
}

}  // namespace

void BuildCottage(const Plot& plot, float width) {
    Random& random = plot.random;
    // Braced initialisers run in the order written, so the random draws do too. Adding or moving
    // one changes every cottage built after it from the same source.
    Cottage cottage{.size = {width, kCottageDepth},
                    .hasUpperFloor = random.Chance(0.5f),
                    .wall = random.Pick(Palette::kWalls).MixedWith(kWhite, random.Range(0, 0.3f)),
                    .tiles = random.Pick(kRoofs),
                    .paint = random.Pick(kPaints),
                    .windows = {.size = {1, 1.25f}, .flowerChance = 0.6f}};
    if (random.Chance(0.7f)) cottage.windows.shutters = cottage.paint;

    // The front wall lies at z = 0 and the house extends towards +Z, so the side that faces -Z is
    // the front.
    for (const Side& side : SidesOf({{-width / 2, 0}, {width / 2, kCottageDepth}})) {
        BuildWall(plot.At(AtHeight(side.middle), side.Yaw()), cottage, side.length, side.outward.y < 0);
    }
    BuildPorch(plot, cottage);
    if (cottage.hasUpperFloor) FitRoundWindow(plot.At({0, kGroundFloor + 1.2f, 0}), 0.36f);
    // The roof and cornice work from the middle of the house, not from the door, so the plot moves
    // back by half the depth.
    const Plot top = plot.At({0, cottage.Height(), kCottageDepth / 2});
    RunCornice(top, cottage.size);
    RaiseRoof(top.At(kUp * kCorniceHeight), cottage);
}

}  // namespace courier::Town
