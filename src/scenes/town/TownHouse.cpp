/*
 * Assembles one house of a row from walls, cornice and roof. Each wall is drawn as if it faced −Z
 * from the middle of its foot, and BuildTownHouse turns the plot to put it on its side of the
 * house. Street walls get windows and a shop or home front, while inner walls are drawn only from
 * kHiddenHeight upwards. The roof stands on the cornice, which lies at WallHeight, so the walls,
 * quoins and roof all follow from the same two height functions.
 */
#include "scenes/town/TownHouse.h"

#include "scenes/town/Roofs.h"
#include "scenes/town/ShopFront.h"

namespace courier::Town {
namespace {

using Roof = TownHouse::Roof;

constexpr float kDepth = TownHouse::kDepth;
constexpr float kBay = 2.7f;

float GroundFloorHeight(const TownHouse& house) {
    return house.shop ? 4.3f : 3.7f;
}

// With two upper floors of 3 m, a shop's house is 4.3 + 6 = 10.3 m high and a home 9.7 m. The
// result must stay above kHiddenHeight, or BuildInnerWall gets a negative height.
float WallHeight(const TownHouse& house) {
    return GroundFloorHeight(house) + house.upperFloors * house.floorHeight;
}

void FitHomeFront(const Plot& plot, const TownHouse& house, float width) {
    const float height = GroundFloorHeight(house);
    Face(plot.body, {0, 0, -0.02f}, {width, 0.7f}, kStone.Shaded(0.92f));
    for (float y = 1.2f; y < height - 0.3f; y += 0.55f) {
        Face(plot.detail, {0, y, -0.01f}, {width, 0.04f}, house.wall.Shaded(0.88f));
    }
    Ledge(plot.body, kUp * (height - 0.1f), {width, 0.18f, 0.12f}, kTrim);
    FitDoor(plot, house.paint);
    WindowStyle style = house.windows;
    // The changes are made to a copy, so the upper floors keep their shutters.
    style.shutters.reset();
    style.flowerChance = 0.6f;
    for (float side : {-1.0f, 1.0f}) FitWindow(plot.At({side * (width / 4 + 0.5f), 1.15f, 0}), style);
}

void FitUpperFloors(const Plot& plot, const TownHouse& house, float width) {
    const std::vector<float> bays = SpreadEvery(width - 0.6f, kBay);
    for (int floor = 0; floor < house.upperFloors; ++floor) {
        const float y = GroundFloorHeight(house) + floor * house.floorHeight;
        for (float x : bays) {
            // The limit is 1.89 m from the middle. With bays 2.7 m apart, an odd number gives one
            // balcony at 0, and an even number gives a pair at ±1.35.
            if (house.hasBalconies && std::abs(x) < kBay * 0.7f) {
                FitBalcony(plot.At({x, y + 0.3f, 0}));
            } else {
                FitWindow(plot.At({x, y + 0.75f, 0}), house.windows);
            }
        }
    }
}

/// Cornerstones, long and short by turns.
void AddQuoins(const Plot& plot, const TownHouse& house, float width) {
    int course = 0;
    for (float y = GroundFloorHeight(house) + 0.2f; y < WallHeight(house) - 0.5f; y += 0.6f) {
        const float length = course++ % 2 == 0 ? 0.55f : 0.32f;
        for (float side : {-1.0f, 1.0f}) {
            // The outer end stays flush with the wall's corner whatever the length: on a 10 m wall
            // a 0.55 m stone is centred at 4.725 and ends at 5.
            Face(plot.detail, {side * (width - length) / 2, y, -0.02f}, {length, 0.52f}, kTrim);
        }
    }
}

void BuildStreetWall(const Plot& plot, const TownHouse& house, float width) {
    Face(plot.body, Vec3(0), {width, WallHeight(house)}, house.wall);
    FitUpperFloors(plot, house, width);
    if (house.onCorner) AddQuoins(plot, house, width);
    if (house.shop) {
        FitShopFront(plot, width, *house.shop);
    } else {
        FitHomeFront(plot, house, width);
    }
    // A vendor's house must have a shop, as the pointer is used here without a test.
    if (house.isVendor) HangVendorSign(plot, width, *house.shop);
    if (house.shop && house.shop->hasTables) SetOutTables(plot, width, *house.shop);
}

/// Only its top shows, over the roofs around it.
void BuildInnerWall(const Plot& plot, const TownHouse& house, float width) {
    const float height = WallHeight(house);
    Face(plot.body, kUp * TownHouse::kHiddenHeight, {width, height - TownHouse::kHiddenHeight}, house.wall);
    // With a single 3 m floor the walls are 6.7 or 7.3 m high, and windows 1.35 m below the top
    // would fall under kHiddenHeight, where there is no wall.
    if (house.upperFloors < 2) return;
    for (float x : Spread(width, 2)) FitRoundWindow(plot.At({x * 1.25f, height - 1.35f, 0}), 0.36f);
}

/// Half of a show gable's outline, from the eaves to the top, in shares of the half width and of the rise.
constexpr Vec2 kSteppedGable[] = {{1, 0},        {1, 0.34f},     {0.75f, 0.34f}, {0.75f, 0.6f}, {0.5f, 0.6f},
                                  {0.5f, 0.86f}, {0.24f, 0.86f}, {0.24f, 1.14f}, {0, 1.14f}};
constexpr Vec2 kBellGable[] = {{1, 0},         {1, 0.24f},    {0.76f, 0.36f}, {0.56f, 0.58f},
                               {0.47f, 0.92f}, {0.3f, 1.12f}, {0, 1.2f}};

void RaiseShowGable(const Plot& plot, const TownHouse& house, std::span<const Vec2> shape, float rise) {
    const Vec2 scale{house.width / 2, rise};
    std::vector<Vec2> outline;
    for (Vec2 point : shape) outline.push_back(point * scale);
    // Mirrors the half outline from the point before the top back to the eaves. The top lies on
    // the axis and is not repeated: 9 points become 17.
    for (size_t i = shape.size() - 1; i-- > 0;) outline.push_back(shape[i] * scale * Vec2(-1, 1));
    plot.At(Vec3(0), 90).body.Extrude(Vec3(0), outline, 0.5f, house.wall);
    // The first and last edges, which rise straight from the eaves, get no trim. For 17 points the
    // bars start at points 1 to 14. Each overruns its edge by 0.1 m at both ends to close the
    // corners.
    for (size_t i = 1; i + 2 < outline.size(); ++i) {
        const Vec3 from(outline[i], -0.2f), to(outline[i + 1], -0.2f), overrun = Normalized(to - from) * 0.1f;
        Bar(plot.detail, from - overrun, to + overrun, 0.15f, kTrim);
    }
    FitWindow(plot.At({0, 0.7f, -0.25f}), {.size = {0.85f, 1.2f}, .head = WindowStyle::Head::Arched});
}

void AddDormers(const Plot& plot, const TownHouse& house, Vec2 footAndSetback) {
    for (int face = 0; face <= int(house.onCorner); ++face) {
        // The second face is a quarter turn about the middle of the house, still kDepth / 2 out
        // and spread over house.width. That fits the side street's eaves when a corner house is as
        // wide as it is deep.
        const Plot side = plot.At(Vec3(0), face * -90.0f);
        for (float x : SpreadEvery(house.width - 2, 3.2f)) {
            AddDormer(side.At({x, footAndSetback.x, footAndSetback.y - kDepth / 2}), house.tiles, house.wall);
        }
    }
}

void RaiseTurret(const Plot& plot, const TownHouse& house) {
    Turn(plot.body, Vec3(0), {{1.7f, 0}, {1.7f, 2.6f}}, house.wall, 8);
    Turn(plot.body, kUp * 2.6f, {{1.7f, 0}, {2.05f, 0.25f}}, kTrim, 8);
    Turn(plot.body, kUp * 2.85f, {{2.05f, 0}, {1.1f, 1.3f}, {0.1f, 4}, {0, 5}}, kCopper, 8);
    for (int face = 0; face < 8; ++face) {
        const float yaw = 45.0f * face;
        // The flats of an eight-sided shaft of radius 1.7 lie 1.7 * cos 22.5° = 1.57 m from its
        // axis, so 1.58 puts a window just in front. The minus sign is there because a plot's
        // front faces −Z.
        FitRoundWindow(plot.At(DirectionOfYaw(yaw) * -1.58f + kUp * 1.3f, yaw), 0.3f);
    }
}

/// The plot lies in the middle of the house, on top of its cornice.
void RaiseRoof(const Plot& plot, const TownHouse& house) {
    const Vec2 size{house.width, kDepth};
    const float gableRise = std::min(house.width * 0.55f, 4.2f);
    switch (house.roof) {
        case Roof::Pitched:
            RaiseGableRoof(plot, size, 3.8f, house.tiles, house.wall);
            AddDormers(plot, house, {0.6f, 0.6f});
            break;
        case Roof::Gabled:
            RaiseGableRoof(plot.At(Vec3(0), 90), {kDepth, house.width}, gableRise, house.tiles, house.wall);
            break;
        case Roof::Stepped:
        case Roof::Bell:
            // The roof behind a show gable is 0.6 m shorter and moved back by half of that, so its
            // front stops at −4.4 while its back stays at 5. The gable stands in the space left
            // free and rises above the ridge, to 1.14 or 1.2 times the rise.
            RaiseGableRoof(plot.At({0, 0, 0.3f}, 90), {kDepth - 0.6f, house.width - 0.7f}, gableRise, house.tiles,
                           house.wall);
            RaiseShowGable(plot.At({0, 0, 0.25f - kDepth / 2}), house,
                           house.roof == Roof::Bell ? std::span<const Vec2>(kBellGable) : kSteppedGable, gableRise);
            break;
        case Roof::Turreted:
            RaiseTurret(plot.At({house.width / 2 - 1.6f, 0, 1.6f - kDepth / 2}), house);
            // The turret is an addition to the hipped roof, so both are built.
            [[fallthrough]];
        case Roof::Hipped:
            RaiseHipRoof(plot, size, 3.4f, house.tiles);
            break;
        case Roof::Mansard:
            RaiseMansardRoof(plot, size, house.tiles);
            AddDormers(plot, house, {0.15f, -0.1f});
            break;
    }
    AddChimney(plot.At({-house.width * 0.25f, 0.5f, -1}), 4);
}

}  // namespace

void BuildTownHouse(const Plot& plot, const TownHouse& house) {
    const float half = house.width / 2;
    BuildStreetWall(plot, house, house.width);
    (house.onCorner ? BuildStreetWall : BuildInnerWall)(plot.At({half, 0, kDepth / 2}, -90), house, kDepth);
    BuildInnerWall(plot.At({-half, 0, kDepth / 2}, 90), house, kDepth);
    BuildInnerWall(plot.At({0, 0, kDepth}, 180), house, house.width);

    const Plot top = plot.At({0, WallHeight(house), kDepth / 2});
    RunCornice(top, {house.width, kDepth});
    RaiseRoof(top.At(kUp * kCorniceHeight), house);
}

}  // namespace courier::Town
