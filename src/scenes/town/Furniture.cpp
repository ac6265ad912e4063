/*
 * Builds street furniture and paving, each piece around the foot of its plot. Fine parts go into
 * the plot's detail mesh; lamps and paving add a plainer version to the distant one. Solid, Post
 * and CameraVolume give a piece its extent for collisions and the camera, apart from the visible
 * shapes, so both need changing when a size does. Plain tables, railings, bunting and paving add
 * no such volume.
 */
#include "scenes/town/Furniture.h"

#include "scenes/town/Plants.h"
#include "scenes/town/Signs.h"

namespace courier::Town {
namespace {

// The back is at +Z, so whoever sits here faces -Z. The rear legs reach 0.7 to carry it.
void Chair(const Plot& plot, Color color) {
    plot.detail.Box({0, 0.45f, 0}, {0.42f, 0.05f, 0.42f}, color);
    plot.detail.Box({0, 0.78f, 0.2f}, {0.42f, 0.24f, 0.04f}, color);
    for (float x : {-0.18f, 0.18f}) {
        Bar(plot.detail, {x, 0, -0.18f}, {x, 0.45f, -0.18f}, 0.022f, kIron, 3);
        Bar(plot.detail, {x, 0, 0.2f}, {x, 0.7f, 0.2f}, 0.022f, kIron, 3);
    }
}

void NamePlate(const Plot& plot, const Rect& name) {
    // The height follows from the lettering's aspect ratio, so the name isn't stretched.
    constexpr Vec2 kSize{1.5f, 1.5f / Signs::kStreetAspect};
    plot.detail.Box(Vec3(0), {kSize.x + 0.04f, kSize.y + 0.04f, 0.03f}, kIron);
    plot.CameraVolume(-kUp * (kSize.y + 0.1f) / 2.0f, {kSize.x + 0.1f, kSize.y + 0.1f, 0.1f});
    // One panel for either side, 1.5 cm clear of the plate's surface.
    for (float yaw : {0.0f, 180.0f}) plot.At(Vec3(0), yaw).lettering.Panel({0, 0, -0.03f}, kSize, kWhite, name);
}

}  // namespace

// The profiles are pairs of radius and height, stacked on one another: the post ends at 3.8, the
// glass at 4.28 and the cap at 4.74. Moving one means moving those above it.
void PlaceLamp(const Plot& plot) {
    Turn(plot.detail, Vec3(0), {{0.17f, 0}, {0.13f, 0.8f}, {0.06f, 1}, {0.045f, 3.6f}, {0.16f, 3.8f}}, kIron, 6);
    Turn(plot.detail, kUp * 3.8f, {{0.15f, 0}, {0.26f, 0.48f}}, kLampGlass, 6);
    Turn(plot.detail, kUp * 4.28f, {{0, 0}, {0.35f, 0}, {0.07f, 0.24f}, {0, 0.46f}}, kIron, 6);
    Bar(plot.distant, Vec3(0), kUp * 4.6f, 0.08f, kIron, 3);
    Bud(plot.distant, kUp * 4.1f, 0.33f, kLampGlass);
    plot.Post(Vec3(0), 0.15f, 4);
    // The position is the volume's underside: it spans 3.75 to 4.75, around the lantern and its
    // cap.
    plot.CameraVolume(kUp * 3.75f, {0.72f, 1, 0.72f});
}

void PlaceBench(const Plot& plot) {
    for (float z : {-0.15f, 0.07f}) plot.detail.Box({0, 0.45f, z}, {1.8f, 0.05f, 0.19f}, kWood);
    for (float y : {0.64f, 0.84f}) plot.detail.Box({0, y, 0.22f}, {1.8f, 0.15f, 0.05f}, kWood);
    for (float x : {-0.75f, 0.75f}) {
        Stack(plot.detail, {x, 0, 0}, {0.07f, 0.42f, 0.46f}, kIron);
        Stack(plot.detail, {x, 0, 0.27f}, {0.07f, 0.92f, 0.06f}, kIron);
    }
    plot.Solid(Vec3(0), {1.8f, 0.6f, 0.6f});
}

void PlacePlanter(const Plot& plot) {
    Stack(plot.detail, Vec3(0), {1.5f, 0.45f, 0.6f}, kBrick);
    plot.detail.Box(kUp * 0.48f, {1.6f, 0.08f, 0.7f}, kTrim);
    for (float x : {-0.35f, 0.35f}) Lump(plot.detail, {x, 0.55f, 0}, {0.48f, 0.26f, 0.3f}, kHedge);
    PlantFlowers(plot.At(kUp * 0.58f), {1.4f, 0.4f}, 8);
    plot.Solid(Vec3(0), {1.6f, 0.7f, 0.7f});
}

void PlaceLitterBin(const Plot& plot) {
    Turn(plot.detail, Vec3(0), {{0.22f, 0}, {0.27f, 0.75f}}, Palette::kTeal, 8);
    Turn(plot.detail, kUp * 0.75f, {{0.3f, 0}, {0.26f, 0.14f}, {0, 0.2f}}, kIron, 8);
    plot.Post(Vec3(0), 0.28f, 0.95f);
}

void PlacePostBox(const Plot& plot) {
    Stack(plot.detail, Vec3(0), {0.14f, 0.7f, 0.14f}, kIron);
    plot.detail.BeveledBox(kUp * 1.0f, {0.55f, 0.7f, 0.42f}, 0.07f, Palette::kAmber);
    // The box's front is at -0.21, so slot and badge sit 1.5 cm before it.
    Face(plot.detail, {0, 1.14f, -0.225f}, {0.34f, 0.05f}, kIron);
    Roundel(plot.detail, {0, 0.92f, -0.225f}, 0.1f, Palette::kBlue);
    plot.Solid(Vec3(0), {0.55f, 1.35f, 0.42f});
}

void PlaceStreetSign(const Plot& plot, const Rect& alongX, const Rect& alongZ) {
    Bar(plot.body, Vec3(0), kUp * 2.75f, 0.045f, kIron, 5);
    NamePlate(plot.At(kUp * 2.88f), alongX);
    // The plates cross at right angles with centres 0.29 m apart, so a plate and its frame must
    // stay lower than that to clear each other.
    NamePlate(plot.At(kUp * 3.17f, 90), alongZ);
    plot.Post(Vec3(0), 0.05f, 3);
}

void PlaceTable(const Plot& plot, Color color) {
    Turn(plot.detail, Vec3(0), {{0.22f, 0}, {0.035f, 0.08f}, {0.035f, 0.7f}}, kIron, 5);
    Turn(plot.detail, kUp * 0.7f, {{0.4f, 0}, {0.4f, 0.05f}, {0, 0.05f}}, kTrim, 10);
    Bud(plot.detail, kUp * 0.83f, 0.09f, plot.random.Pick(kPetals));
    // The turns put the chairs' backs outwards, so both face the table.
    Chair(plot.At({-0.7f, 0, 0}, -90), color);
    Chair(plot.At({0.7f, 0, 0}, 90), color);
}

void PlaceParasolTable(const Plot& plot, Color color) {
    PlaceTable(plot, color);
    Bar(plot.body, Vec3(0), kUp * 3.05f, 0.03f, kTrim);
    StripedCone(plot.body, kUp * 2.35f, {1.6f, 0.6f}, color, kTrim, 10);
    plot.CameraVolume(kUp * 2.3f, {3.2f, 0.8f, 3.2f});
    plot.Solid(Vec3(0), {1.9f, 0.95f, 0.8f});  // The chairs; the parasol's pole stands among them.
}

void HangBunting(const Plot& plot, const Vec3& from, const Vec3& to) {
    const float span = glm::distance(from, to);
    // 7.5 m gives 10 pennants. Below 0.7 m there are none, and `point`, which divides by their
    // number, is never called.
    const int pennants = int(span / 0.7f);
    const auto point = [&](float i) {
        const float t = i / pennants;
        // A parabola, 0 at both ends and deepest in the middle, at 0.22 / 4 = 5.5% of the span:
        // about 0.41 m on 7.5 m.
        return Lerp(from, to, t) - kUp * span * 0.22f * t * (1 - t);
    };
    for (int i = 0; i < pennants; ++i) {
        Leaf(plot.detail, point(i), point(i + 1), point(i + 0.5f) + kUp * 0.04f, kTrim);
        // Every fifth pennant is plain trim, and the other four take the first four accents.
        const Color color = i % 5 == 4 ? kTrim : Palette::kAccents[i % 5];
        Leaf(plot.body, point(i + 0.12f), point(i + 0.88f), point(i + 0.5f) - kUp * 0.55f, color);
    }
}

void PlaceRailing(const Plot& plot, float length, Color color) {
    // Posts stand about 1.6 m apart, while the rails run the full length, centred on the plot.
    const std::vector<float> posts = SpreadEvery(length, 1.6f);
    for (float x : posts) Bar(plot.detail, {x, 0, 0}, {x, 1.05f, 0}, 0.045f, color);
    Bar(plot.body, {-length / 2, 1.05f, 0}, {length / 2, 1.05f, 0}, 0.06f, color);
    for (float y : {0.35f, 0.7f}) Bar(plot.detail, {-length / 2, y, 0}, {length / 2, y, 0}, 0.03f, color);
}

void Pave(const Plot& plot, const Rect& area, float slab, Color color) {
    // Rounds to the nearest whole number of slabs, at least one, and stretches them to fill the
    // area. 7 m at a slab of 2 m gives 4 slabs of 1.75 m.
    const Size2 count = glm::max(Size2(area.Size() / slab + 0.5f), 1);
    const auto corner = [&](Size2 cell) { return area.min + area.Size() * Vec2(cell) / Vec2(count); };
    for (Size2 cell(0); cell.y < count.y; ++cell.y) {
        for (cell.x = 0; cell.x < count.x; ++cell.x) {
            const Color shade = color.Shaded((cell.x + cell.y) % 2 == 0 ? 1.018f : 0.982f);
            // Each slab passes the plot's random source on for its weathering, so the size of an
            // area affects what is drawn after it.
            plot.detail.Floor({corner(cell), corner(cell + 1)}, 0, Weathered(shade, plot.random, 0.014f));
        }
    }
    // From afar one flat floor in the base colour replaces the slabs, whose shades lie evenly on
    // both sides of it.
    plot.distant.Floor(area, 0, color);
}

}  // namespace courier::Town
