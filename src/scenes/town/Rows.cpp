#include "scenes/town/Districts.h"
#include "scenes/town/TownHouse.h"

namespace courier::Town {
namespace {

using Quarter = TownPlan::Quarter;
using Roof = TownHouse::Roof;
using Head = WindowStyle::Head;

constexpr float kDepth = TownHouse::kDepth;

/// What sets a quarter's houses apart.
struct Fashion {
    std::vector<Color> walls;
    std::vector<Roof> roofs, cornerRoofs;
    std::vector<int> upperFloors;
    float houseWidth;
    float shopChance, cornerShopChance, balconyChance;
};

Fashion FashionOf(Quarter quarter) {
    std::vector<Color> pastels(Palette::kWalls.begin(), Palette::kWalls.end());
    if (quarter == Quarter::Harbour) {
        return {.walls = {Color::Hex(0xF2B83F), Color::Hex(0xDD604A), Color::Hex(0x5E9BD1), Color::Hex(0xF6EAD2),
                          Color::Hex(0x5DB5A4), Color::Hex(0xEE9455), Color::Hex(0xA9CDE8)},
                .roofs = {Roof::Stepped, Roof::Bell, Roof::Gabled},
                .cornerRoofs = {Roof::Hipped, Roof::Gabled},
                .upperFloors = {1, 2, 2},
                .houseWidth = 6,
                .cornerShopChance = 0.4f};
    }
    if (quarter == Quarter::Terraces) {
        pastels.push_back(Color::Hex(0xCF8063));
        return {.walls = pastels,
                .roofs = {Roof::Pitched, Roof::Mansard, Roof::Pitched, Roof::Gabled},
                .cornerRoofs = {Roof::Mansard, Roof::Hipped},
                .upperFloors = {1, 2, 2},
                .houseWidth = 7.5f,
                .balconyChance = 0.45f};
    }
    pastels.push_back(Color::Hex(0xF5D77E));
    return {.walls = pastels,
            .roofs = {Roof::Pitched, Roof::Gabled, Roof::Mansard, Roof::Pitched, Roof::Bell},
            .cornerRoofs = {Roof::Turreted, Roof::Mansard, Roof::Hipped},
            .upperFloors = {1, 2, 2},
            .houseWidth = 8,
            .shopChance = 1,
            .cornerShopChance = 1,
            .balconyChance = 0.3f};
}

class RowBuilder {
public:
    explicit RowBuilder(Scenery& scenery) : scenery_(scenery), random_(scenery.random) {}

    void BuildBlock(const TownPlan::Block& block) {
        fashion_ = FashionOf(block.quarter);
        const Rect inner = block.Inner(), yard = inner.Grown(-kDepth);
        for (const Side& side : SidesOf(inner)) BuildSide(side);

        const Plot middle = scenery_.At(inner.Center());
        middle.body.Floor({-yard.Size() / 2.0f, yard.Size() / 2.0f}, TownHouse::kHiddenHeight, kSlate);
        middle.Solid(Vec3(0), AtHeight(inner.Size(), 14), Layers::kWall);
    }

private:
    /// An odd number of houses, so that there is a door in the middle, and then the house on the right-hand corner.
    void BuildSide(const Side& side) {
        constexpr float kWidestHouse = 12;
        const float length = side.length - 2 * kDepth;
        int count = int(length / fashion_.houseWidth) | 1;
        if (length / count > kWidestHouse) count += 2;
        for (float along : Spread(length, count)) Build(side, along, Design(length / count, false));
        Build(side, (side.length - kDepth) / 2, Design(kDepth, true));
    }

    TownHouse Design(float width, bool onCorner) {
        constexpr float kNarrowestShop = 6.2f;  // Its name board must fit.
        wallTurn_ += random_.Int(1, 3);         // Neighbours never match.
        TownHouse house{.width = width,
                        .upperFloors = random_.Pick(fashion_.upperFloors),
                        .floorHeight = random_.Range(2.95f, 3.3f),
                        .onCorner = onCorner,
                        .roof = random_.Pick(onCorner ? fashion_.cornerRoofs : fashion_.roofs),
                        .wall = fashion_.walls[wallTurn_ % fashion_.walls.size()],
                        .tiles = random_.Pick(kRoofs),
                        .paint = random_.Pick(kPaints),
                        .hasBalconies = random_.Chance(fashion_.balconyChance)};
        house.windows.flowerChance = random_.Chance(0.5f) ? 0.6f : 0;
        if (random_.Chance(0.45f)) {
            house.windows.shutters = house.paint;
        } else {
            house.windows.head = random_.Pick(std::array{Head::Lintel, Head::Pediment, Head::Arched});
            house.windows.size.y = 1.4f;
        }
        if (width >= kNarrowestShop && random_.Chance(onCorner ? fashion_.cornerShopChance : fashion_.shopChance)) {
            house.shop = &scenery_.signs.OtherShop(shopTurn_++);
        }
        return house;
    }

    void Build(const Side& side, float along, TownHouse house) {
        const Vec2 doorstep = side.Point(along, -TownPlan::kDoorStep);
        while (house.shop && house.shop->hasTables && CrowdsASite(doorstep)) {
            house.shop = &scenery_.signs.OtherShop(shopTurn_++);
        }
        if (const TownPlan::Vendor* vendor = scenery_.plan.VendorNear(doorstep, 1)) {
            house.shop = &scenery_.signs.VendorShop(*vendor);
            house.isVendor = true;
        }
        BuildTownHouse(scenery_.At(side.Point(along), side.Yaw()), house);
    }

    bool CrowdsASite(Vec2 doorstep) const {
        constexpr float kReach = TownPlan::kSiteClearance + 1.2f * kDepth;  // A corner house has tables on both fronts.
        return scenery_.plan.VendorNear(doorstep, kReach) || scenery_.plan.HasCustomerNear(doorstep, kReach);
    }

    Scenery& scenery_;
    Random& random_;
    Fashion fashion_{};
    size_t wallTurn_ = 0, shopTurn_ = 0;
};

}  // namespace

void BuildRows(Scenery& scenery) {
    RowBuilder builder(scenery);
    for (const TownPlan::Block& block : scenery.plan.blocks) {
        if (block.HasRows()) builder.BuildBlock(block);
    }
}

}  // namespace courier::Town
