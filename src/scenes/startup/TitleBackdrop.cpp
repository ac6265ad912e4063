/*
 * Builds one stretch of the title street as a single mesh: road, kerb and pavement, a row of eight
 * shops, and trees and lamps in turn before them. The street runs along x from 0 to kTitleStretch,
 * y is up, and the shops stand beyond the pavement with their fronts towards lower z. Shops, trees
 * and lamps are each modelled around their own origin and moved by a placement held until their
 * function returns, so helpers called meanwhile work in the same local space. There a shop's front
 * wall is at z = 0.
 */
#include "scenes/startup/TitleBackdrop.h"

#include "engine/render/MeshBuilder.h"
#include "scenes/Palette.h"

namespace courier {
namespace {

// Distances along z: the road ends at the kerb and the pavement runs from there to the shop
// fronts.
constexpr float kKerb = 4.5f, kShopFronts = 15, kPavementHeight = 0.12f;
constexpr float kShopWidth = 7, kShopDepth = 8, kStorey = 2.7f, kGroundFloor = 3.3f;
constexpr Color kTrim = Color::Hex(0xFFF6E5), kGlass = Color::Hex(0x5C86AC), kWood = Color::Hex(0x7A5236);

struct Shop {
    int upperStoreys;
    Color wall, accent;
    bool gableToStreet;
};

constexpr Shop kShops[] = {
    {1, Palette::kWalls[0], Palette::kRed, true},   {1, Palette::kWalls[3], Palette::kAmber, false},
    {2, Palette::kWalls[1], Palette::kTeal, false}, {1, Palette::kWalls[2], Palette::kBlue, true},
    {1, Palette::kWalls[4], Palette::kTeal, false}, {2, Palette::kWalls[0], Palette::kBlue, true},
    {1, Palette::kWalls[5], Palette::kRed, false},  {1, Palette::kWalls[1], Palette::kAmber, false},
};
// Eight shops of 7 make 56. Any other sum would leave a gap at the end of the stretch or run past
// it.
static_assert(std::size(kShops) * kShopWidth == kTitleStretch);

void AddGround(MeshBuilder& mesh) {
    mesh.Floor({{0, -10}, {kTitleStretch, kKerb}}, 0, Palette::kRoad);
    mesh.Box({kTitleStretch / 2, kPavementHeight / 2, kKerb + 0.15f}, {kTitleStretch, kPavementHeight, 0.3f}, kTrim);
    // Goes on beneath the shops to their back walls, so no gap shows at their feet.
    mesh.Floor({{0, kKerb + 0.3f}, {kTitleStretch, kShopFronts + kShopDepth}}, kPavementHeight, Palette::kPavement);
    // Dashes 2 long, one every 4, so 14 of them fill the 56 exactly and the pattern carries on if
    // another stretch follows. They lie slightly above the road so that the two surfaces do not
    // flicker.
    for (int dash = 0; dash < int(kTitleStretch) / 4; ++dash) {
        const float x = 4 * float(dash);
        mesh.Floor({{x, 0.2f}, {x + 2, 0.34f}}, 0.01f, kTrim);
    }
}

void AddWindow(MeshBuilder& mesh, const Vec3& center, Vec2 size) {
    // Frame, glass and bar share a centre and grow deeper in turn, 0.1, 0.14 and 0.18, so each
    // stands out 0.02 from the one before and no two faces coincide.
    mesh.Box(center, {size + 0.24f, 0.1f}, kTrim);
    mesh.Box(center, {size, 0.14f}, kGlass);
    mesh.Box(center, {0.07f, size.y, 0.18f}, kTrim);
}

void AddUpperWindow(MeshBuilder& mesh, const Vec3& center, Color accent) {
    AddWindow(mesh, center, {1, 1.35f});
    // A flower box under the window, pushed out from the wall, with the accent colour on the
    // middle plant alone.
    mesh.Box(center + Vec3(0, -0.85f, -0.16f), {1.3f, 0.22f, 0.32f}, kWood);
    for (const float x : {-0.4f, 0.0f, 0.4f}) {
        mesh.Ball(center + Vec3(x, -0.68f, -0.18f), Vec3(0.18f), x == 0 ? accent : Palette::kLeaves, 6, 4);
    }
}

void AddShopFront(MeshBuilder& mesh, Color accent) {
    AddWindow(mesh, {-1, 1.5f, 0}, {3.4f, 1.6f});
    // The door is layered like the windows: frame, leaf and pane, each deeper than the last.
    mesh.Box({2, 1.2f, 0}, {1.3f, 2.3f, 0.1f}, kTrim);
    mesh.Box({2, 1.15f, 0}, {1.06f, 2.16f, 0.16f}, accent.Shaded(0.8f));
    mesh.Box({2, 1.6f, 0}, {0.66f, 0.8f, 0.2f}, kGlass);

    constexpr int kStripes = 11;
    constexpr float kStripe = 0.56f;
    // The awning's outline from the side, as distance from the wall and height: out and down from
    // 3.2 to 2.65, a short hanging edge to 2.4, then back beneath to give the cloth some
    // thickness.
    const Vec2 cloth[] = {{0, 3.2f}, {-1.3f, 2.65f}, {-1.3f, 2.4f}, {-1.24f, 2.6f}, {0, 3.1f}};
    // An odd number of stripes puts the accent colour at both ends. They are 6.16 wide together,
    // within the shop's 7.
    for (int i = 0; i < kStripes; ++i) {
        mesh.Extrude({kStripe * (float(i) - (kStripes - 1) / 2.0f), 0, 0}, cloth, kStripe, i % 2 ? kTrim : accent);
    }
}

void AddRoof(MeshBuilder& mesh, const Shop& shop, float eaves) {
    const Vec3 base(0, eaves, kShopDepth / 2);
    // Wider than the shop by 0.15 on each side, so neighbouring roofs of equal height overlap
    // instead of leaving a slit.
    const Vec2 plan(kShopWidth + 0.3f, kShopDepth + 0.7f);
    mesh.Box(base, {plan.x - 0.1f, 0.24f, plan.y - 0.2f}, kTrim);
    // The top is almost a line, which forms the ridge: it runs back from the street when the gable
    // faces it, and along the street otherwise.
    mesh.TaperedBox(base + Vec3(0, 0.12f, 0), plan, shop.gableToStreet ? Vec2(0.1f, 5) : Vec2(5, 0.1f), 2.5f,
                    Palette::kRoof);
    // The chimney reaches 1.7 + 0.95 = 2.65 above the eaves, just over the ridge at 2.62. Its
    // lower end is hidden in the roof.
    mesh.Box(base + Vec3(-1.9f, 1.7f, -1), {0.6f, 1.9f, 0.6f}, shop.wall.Shaded(0.9f));
}

void AddShop(MeshBuilder& mesh, const Shop& shop, float x) {
    const auto placed = mesh.Place({x, kPavementHeight, kShopFronts});
    // With two upper storeys this is 3.3 + 2 · 2.7 = 8.7.
    const float eaves = kGroundFloor + kStorey * float(shop.upperStoreys);
    mesh.Box({0, eaves / 2, kShopDepth / 2}, {kShopWidth, eaves, kShopDepth}, shop.wall);
    AddShopFront(mesh, shop.accent);
    for (int storey = 0; storey < shop.upperStoreys; ++storey) {
        // A little above the middle of its storey, which leaves room for the flower box: 4.7 for
        // the first.
        const float y = kGroundFloor + kStorey * (float(storey) + 0.52f);
        for (const float across : {-2.1f, 0.0f, 2.1f}) AddUpperWindow(mesh, {across, y, 0}, shop.accent);
    }
    AddRoof(mesh, shop, eaves);
}

void AddTree(MeshBuilder& mesh, float x) {
    // Turned by an angle that depends on x, so that the trees, all of one shape, do not look
    // alike.
    const auto placed = mesh.Place({x, kPavementHeight, 10.5f}, AngleAxis(x * 37, kUp));
    mesh.Rod({0, 0, 0}, {0, 0.35f, 0}, 0.8f, 0.85f, kTrim, 10);
    mesh.Rod({0, 0, 0}, {0, 2.6f, 0}, 0.18f, 0.12f, kWood);
    mesh.Ball({0, 3.3f, 0}, {1.3f, 1.15f, 1.3f}, Palette::kLeaves);
    mesh.Ball({0.6f, 4, 0.2f}, Vec3(0.85f), Palette::kLeaves.Shaded(1.15f));
    mesh.Ball({-0.8f, 2.9f, -0.4f}, Vec3(0.75f), Palette::kLeaves.Shaded(0.9f));
}

void AddLampAndBench(MeshBuilder& mesh, float x) {
    const auto placed = mesh.Place({x, kPavementHeight, 9});
    const Color iron = Palette::kPanel.Shaded(1.7f);
    mesh.Rod({0, 0, 0}, {0, 0.7f, 0}, 0.13f, 0.08f, iron);
    mesh.Rod({0, 0, 0}, {0, 3.3f, 0}, 0.06f, 0.045f, iron);
    // The lantern stands on the post's top at 3.3 and its cap on the lantern, at 3.3 + 0.42 =
    // 3.72. A change of height has to be carried through all three.
    mesh.TaperedBox({0, 3.3f, 0}, Vec2(0.22f), Vec2(0.38f), 0.42f, kTrim);
    mesh.TaperedBox({0, 3.72f, 0}, Vec2(0.48f), Vec2(0.05f), 0.22f, iron);

    mesh.Box({1.8f, 0.45f, 0}, {1.7f, 0.07f, 0.5f}, Palette::kTeal);
    // The back is on the side of the shops, so the bench faces the road.
    mesh.Box({1.8f, 0.78f, 0.25f}, {1.7f, 0.36f, 0.06f}, Palette::kTeal);
    for (const float leg : {1.1f, 2.5f}) mesh.Box({leg, 0.22f, 0.03f}, {0.07f, 0.44f, 0.5f}, iron);
}

}  // namespace

MeshPtr BuildTitleStretch() {
    MeshBuilder mesh;
    AddGround(mesh);
    for (size_t i = 0; i < std::size(kShops); ++i) {
        // The shop is placed by its centre, but the tree or lamp goes on its west edge, before the
        // joint between two shops and clear of the doors. The first tree stands at x = 0, so part
        // of it reaches beyond the stretch.
        const float west = kShopWidth * float(i);
        AddShop(mesh, kShops[i], west + kShopWidth / 2);
        (i % 2 ? AddLampAndBench : AddTree)(mesh, west);
    }
    return mesh.Finish();
}

}  // namespace courier
