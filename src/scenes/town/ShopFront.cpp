/*
 * Dresses a building's ground floor as a shop, in the plot's own space with the wall at z = 0 and
 * the street towards −Z. FitShopFront divides the width into a door bay, two displays and two
 * outer piers, and SetOutTables uses the same division to put its tables before the displays. Flat
 * parts are layered a few hundredths apart so that they don't flicker through each other. Pictures
 * come from the Shop's rectangles in the signs' picture.
 */
#include "scenes/town/ShopFront.h"

#include "scenes/town/Furniture.h"

namespace courier::Town {
namespace {

constexpr float kFrontHeight = 4.15f, kAwningHeight = 3.15f, kBoardHeight = 0.82f;
constexpr float kDoorBay = 1.7f, kPier = 0.55f;

// Frame, leaf and glass each stand 0.02 further out than the one before; on a common plane they
// would fight for the same pixels.
void FitShopDoor(const Plot& plot, Color color) {
    Face(plot.body, {0, 0, -0.02f}, {1.4f, 2.75f}, kTrim);
    Face(plot.body, {0, 0, -0.04f}, {1.16f, 2.63f}, color);
    Pane(plot.body, {0, 0.8f, -0.06f}, {0.84f, 1.65f});
    Face(plot.detail, {0, 0.16f, -0.06f}, {0.84f, 0.48f}, color.Shaded(0.8f));
    Bar(plot.detail, {0.49f, 0.95f, -0.09f}, {0.49f, 1.35f, -0.09f}, 0.03f, kBrass, 3);
    plot.detail.Floor({{-0.65f, -0.7f}, {0.65f, 0}}, 0.016f, color.Shaded(0.8f));
}

void FitDisplay(const Plot& plot, float width, const Shop& shop) {
    constexpr float kSill = 0.8f, kHeight = 1.8f;
    const std::vector<float> panes = SpreadEvery(width, 2.4f);
    // The 0.1 taken off each pane lets the trim behind show as a bar between neighbours. A display
    // 4.6 wide gets 2 panes of 2.2.
    const float pane = width / panes.size() - 0.1f;
    Face(plot.body, {0, kSill - 0.1f, -0.02f}, {width + 0.1f, kHeight + 0.2f}, kTrim);

    Ledge(plot.detail, {0, kSill - 0.14f, 0}, {width + 0.2f, 0.1f, 0.16f}, kTrim);
    for (float x : panes) {
        // Panel takes the middle of its rectangle, unlike Face, which takes the foot.
        plot.lettering.Panel({x, kSill + kHeight / 2, -0.06f}, {pane, kHeight}, kWhite, shop.display);
        Face(plot.detail, {x, 0.14f, -0.02f}, {pane, 0.38f}, shop.color.Shaded(0.72f));
    }
}

/// A picture on a bracket, at right angles to the wall.
void HangBadge(const Plot& plot, float size, const Shop& shop) {
    // For a size of 1.7 the middle is 1.1 from the wall, and the box with its rim ends at 2.03,
    // which is `reach` below.
    const Vec3 center{0, 0, -size / 2 - 0.25f};
    plot.body.BeveledBox(center, {0.12f, size + 0.16f, size + 0.16f}, 0.04f, shop.color);
    for (float y : {-0.3f * size, 0.3f * size}) Bar(plot.detail, {0, y, 0}, {0, y, -0.3f}, 0.04f, kIron);
    for (float yaw : {-90.0f, 90.0f}) {
        // The offset of 0.08 clears the box, whose half thickness is 0.06.
        plot.At(center, yaw).lettering.Panel({0, 0, -0.08f}, Vec2(size), kWhite, shop.badge);
    }
    const float reach = size + 0.33f;  // From the wall to the far rim.
    plot.CameraVolume({0, -size / 2 - 0.08f, -reach / 2}, {0.2f, size + 0.16f, reach});
}

float DisplayWidth(float width) {
    // A front 12 wide gets displays of 4.6, from 0.85 to 5.45 on either side, then a pier of 0.55.
    // The width must be well above 2.8, where nothing is left for them.
    return (width - kDoorBay) / 2 - kPier;
}

}  // namespace

void FitShopFront(const Plot& plot, float width, const Shop& shop) {
    // The whole front is moved out by 0.04, so that even its rearmost face clears the wall of the
    // building.
    const Plot front = plot.At({0, 0, -0.04f});
    const Color paint = shop.color.MixedWith(kTrim, 0.12f);
    Face(front.body, Vec3(0), {width - 0.5f, kFrontHeight}, paint);
    Ledge(plot.body, kUp * kFrontHeight, {width - 0.2f, 0.14f, 0.26f}, kTrim);
    FitShopDoor(front, shop.color);
    for (float side : {-1.0f, 1.0f}) {
        FitDisplay(front.At({side * (kDoorBay + DisplayWidth(width)) / 2, 0, 0}), DisplayWidth(width), shop);
        Ledge(front.detail, {side * (width / 2 - 0.3f), 0, 0.04f}, {0.26f, kFrontHeight, 0.14f}, kTrim);
    }
    // The board spans 3.23 to 4.05, between the awning and the ledge. Its width follows from the
    // picture's aspect, 5.33, and not from the front's width.
    front.lettering.Panel({0, kAwningHeight + 0.08f + kBoardHeight / 2, -0.04f},
                          {kBoardHeight * Signs::kBoardAspect, kBoardHeight}, kWhite, shop.board);
    SpreadAwning(front.At(kUp * kAwningHeight), width - 0.9f, 1.05f, shop.color);
}

void HangVendorSign(const Plot& plot, float width, const Shop& shop) {
    for (float side : {-1.0f, 1.0f}) HangBadge(plot.At({side * (width / 2 - 0.2f), 5.5f, 0}), 1.7f, shop);
}

void SetOutTables(const Plot& plot, float width, const Shop& shop) {
    for (float side : {-1.0f, 1.0f}) {
        const Plot table = plot.At({side * (kDoorBay + DisplayWidth(width)) / 2, 0, -0.65f});
        PlaceTable(table, shop.color);
        table.Solid({0, 0, 0.1f}, {1.9f, 2.4f, 1.1f});  // Reaches the wall, to leave no gap to be caught in.
    }
}

void SpreadAwning(const Plot& plot, float width, float reach, Color color) {
    // Setting the lowest bit makes the count odd, so both outer stripes have the awning's colour:
    // 11.1 wide gives 22, then 23.
    const int stripes = int(width / 0.5f) | 1;
    const float half = width / stripes / 2;
    const Vec3 slope{0, -0.4f * reach, -reach}, hem = slope - kUp * 0.15f;
    int stripe = 0;
    for (float x : Spread(width, stripes)) {
        const Color cloth = stripe++ % 2 == 0 ? color : kTrim;
        const Vec3 left{x - half, 0, 0}, right{x + half, 0, 0}, scallop{half * 0.5f, -0.1f, 0};
        const Vec3 flap[] = {left + slope,         right + slope, right + hem, right + hem + scallop * Vec3(-1, 1, 1),
                             left + hem + scallop, left + hem};
        plot.detail.Quad(left + slope, left, right, right + slope, cloth);
        // The same quad in reverse order, so that the cloth is also seen from below.
        plot.detail.Quad(right + slope, right, left, left + slope, cloth);
        plot.detail.Polygon(flap, cloth);
    }
    const Vec3 end = kRight * width / 2.0f;
    // A single quad in a blend of both cloths stands for all the stripes in the distant mesh.
    plot.distant.Quad(hem - end, -end, end, hem + end, color.MixedWith(kTrim, 0.45f));
    for (const Vec3& corner : {-end, end}) Leaf(plot.body, corner, corner + slope, corner + kUp * slope.y, color);
    plot.CameraVolume(AtHeight(Flat(hem) / 2.0f, hem.y), {width, -hem.y, reach});
}

}  // namespace courier::Town
