#include "scenes/town/Plants.h"

#include "scenes/town/Grounds.h"

namespace courier::Town {
namespace {

constexpr Color kBlossom = Color::Hex(0xF7A9C0);
constexpr Color kAutumn = Color::Hex(0xEDA63A);
constexpr Color kNeedles = Color::Hex(0x3A8257);
constexpr Color kYoungLeaves = Color::Hex(0x9CCB4E);

void Crown(const Plot& plot, const Vec3& center, const Vec3& radii, Color color) {
    FineLump(plot.detail, center, radii, color);
    Lump(plot.distant, center, radii, color);
}

void Trunk(const Plot& plot, float height) {
    Turn(plot.detail, Vec3(0), {{0.3f, 0}, {0.19f, 0.4f}, {0.14f, height}}, kBark, 6);
    Bar(plot.distant, Vec3(0), kUp * height, 0.2f, kBark, 3);
}

void Broadleaf(const Plot& plot, Color leaves) {
    Trunk(plot, 3.8f);
    Crown(plot, {0, 4.9f, 0}, {2, 1.8f, 2}, leaves);
    plot.CameraBall({0, 4.8f, 0}, 2.3f);  // The boughs too.
    for (float yaw : {0.0f, 125.0f, 235.0f}) {
        const Vec3 bough = DirectionOfYaw(yaw) * 1.15f + kUp * plot.random.Range(3.8f, 4.5f);
        Bar(plot.detail, kUp * 2.4f, bough, 0.08f, kBark, 3);
        Lump(yaw == 0 ? plot.body : plot.detail, bough, Vec3(1.15f, 1, 1.15f), Weathered(leaves, plot.random, 0.07f));
    }
}

void Poplar(const Plot& plot, Color leaves) {
    Trunk(plot, 2.8f);
    Crown(plot, {0, 5.4f, 0}, {1.3f, 3.4f, 1.3f}, leaves);
    for (float y : {3.4f, 5.4f, 7.4f}) plot.CameraBall({0, y, 0}, 1.4f);
}

void Fir(const Plot& plot) {
    Trunk(plot, 2.4f);
    for (int tier = 0; tier < 3; ++tier) {
        Turn(plot.body, kUp * (2.2f + tier * 1.5f), {{0, 0.2f}, {2.1f - tier * 0.5f, 0}, {0, 2.7f}},
             kNeedles.Shaded(0.94f + tier * 0.08f), 7);
    }
    plot.CameraVolume(kUp * 2.2f, {3.6f, 5.7f, 3.6f});
}

void Palm(const Plot& plot) {
    constexpr int kJoints = 5, kFronds = 9;
    Vec3 top(0);
    for (int i = 1; i <= kJoints; ++i) {
        const Vec3 next(0.03f * i * i, 1.25f * i, 0);
        Bar(plot.body, top - kUp * 0.05f, next, 0.25f - 0.02f * i, kWood.Shaded(i % 2 == 0 ? 0.8f : 0.9f), 5);
        top = next;
    }
    Lump(plot.detail, top - kUp * 0.15f, Vec3(0.4f), kBark);
    for (int i = 0; i < kFronds; ++i) {
        const Vec3 out = DirectionOfYaw(360.0f * i / kFronds), side = glm::cross(kUp, out) * 0.5f;
        const float lift = i % 2 == 0 ? 0.9f : 0.35f;
        const Vec3 bend = top + out * 1.5f + kUp * lift, tip = top + out * 3.1f + kUp * (lift * 1.6f - 1.5f);
        const Color green = Weathered(Palette::kLeaves, plot.random, 0.1f);
        for (const Vec3& edge : {bend + side - kUp * 0.25f, bend - side - kUp * 0.25f}) {
            Leaf(plot.body, top, edge, bend, green);
            Leaf(plot.body, bend, edge, tip, green);
        }
    }
    plot.CameraVolume(top - kUp * 1.6f, {6.4f, 2.6f, 6.4f});
}

Color SummerLeaves(Random& random) {
    return Palette::kLeaves.MixedWith(kYoungLeaves, random.Range(0, 0.7f));
}

}  // namespace

void PlantTree(const Plot& plot, Tree kind) {
    const float yaw = plot.random.Range(0, 360);
    const Plot turned = plot.At(Vec3(0), yaw, plot.random.Range(0.92f, 1.12f));
    switch (kind) {
        case Tree::Linden:
            return Broadleaf(turned, SummerLeaves(plot.random));
        case Tree::Cherry:
            return Broadleaf(turned, Weathered(kBlossom, plot.random));
        case Tree::Maple:
            return Broadleaf(turned, Weathered(kAutumn, plot.random));
        case Tree::Poplar:
            return Poplar(turned, SummerLeaves(plot.random).Shaded(0.9f));
        case Tree::Fir:
            return Fir(turned);
        case Tree::Palm:
            return Palm(turned);
    }
}

void PlantSolidTree(const Plot& plot, Tree kind) {
    PlantTree(plot, kind);
    plot.Post(Vec3(0), 0.2f, 4);
}

void PlantFarTree(const Plot& plot) {
    if (plot.random.Chance(0.5f)) {
        Turn(plot.body, Vec3(0), {{2.2f, -0.8f}, {0, 7.5f}}, Weathered(kNeedles, plot.random, 0.1f), 6);
    } else {
        Bar(plot.body, -kUp, kUp * 2.5f, 0.35f, kBark, 3);
        Lump(plot.body, kUp * 3.8f, {2.6f, 2.5f, 2.6f}, SummerLeaves(plot.random));
    }
}

void PlantBush(const Plot& plot, float radius) {
    const Vec3 center = kUp * radius * 0.6f;
    Lump(plot.detail, center, Vec3(radius), SummerLeaves(plot.random).Shaded(0.9f));
    if (plot.random.Chance(0.5f)) return;
    const Color petals = plot.random.Pick(kPetals);
    for (int i = 0; i < 5; ++i) {
        const Vec3 out = Normalized(DirectionOfYaw(i * 72.0f) + kUp * plot.random.Range(0.1f, 1.4f));
        Bud(plot.detail, center + out * radius * 0.86f, 0.13f, petals);
    }
}

void PlantHedge(const Plot& plot, const Vec3& size) {
    constexpr float kShoulder = 0.2f;
    const Color green = Weathered(kHedge, plot.random, 0.06f);
    const Rect outline{-Flat(size) / 2.0f, Flat(size) / 2.0f}, top = outline.Grown(-kShoulder);
    Band(plot.body, Corners(outline), 0, Corners(outline), size.y - kShoulder, green);
    Band(plot.body, Corners(outline), size.y - kShoulder, Corners(top), size.y, green.Shaded(1.08f));
    plot.body.Floor(top, size.y, green.Shaded(1.12f));
}

void PlantFlowers(const Plot& plot, Vec2 size, int count) {
    const Color petals = plot.random.Pick(kPetals);
    for (float x : Spread(size.x, count)) {
        const Vec3 bloom{x, plot.random.Range(0.1f, 0.24f), plot.random.Range(-0.5f, 0.5f) * size.y};
        Bud(plot.detail, bloom, plot.random.Range(0.1f, 0.15f), Weathered(petals, plot.random, 0.08f));
    }
}

void PlantFlowerBed(const Plot& plot, float radius) {
    Turn(plot.body, Vec3(0), {{radius, 0}, {radius, 0.4f}, {radius - 0.25f, 0.4f}}, kStone, 12);
    Turn(plot.body, Vec3(0), {{radius - 0.25f, 0.4f}, {radius * 0.5f, 0.7f}, {0, 0.8f}}, kHedge, 12);
    for (float ring = radius - 0.5f; ring > 0.2f; ring -= 0.5f) {
        const Color petals = plot.random.Pick(kPetals);
        for (Vec2 bloom : Oval(Vec2(0), Vec2(ring), int(ring * 13))) {
            Bud(plot.detail, AtHeight(bloom, 0.98f - 0.5f * ring / radius), 0.19f, petals);
        }
    }
    plot.SolidOutline(Oval(Vec2(0), Vec2(radius), 8), 0.5f);
}

}  // namespace courier::Town
