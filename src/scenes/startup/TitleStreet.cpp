/*
 * Builds the street behind the title and keeps the courier riding along it. Three identical
 * stretches of road, shops and trees stand side by side, and EndlessRide moves the ride node west
 * over the length of one stretch before it wraps back. The bike and the camera are both children
 * of that node, so they jump together and the picture stays the same. This holds only while the
 * stretches match exactly.
 */
#include "scenes/startup/TitleStreet.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "scenes/models/BikeModel.h"
#include "scenes/town/Colors.h"
#include "scenes/town/Furniture.h"
#include "scenes/town/Plants.h"
#include "scenes/town/Scenery.h"
#include "scenes/town/TownHouse.h"

namespace courier {
namespace {

constexpr float kSpeed = 4.5f;  // m/s, westwards, with the sun on the courier's face.

// Metres north of the road's centre line.
constexpr float kLane = 1.9f, kKerb = TownPlan::kRoadHalfWidth, kTreeLine = 17, kShopFronts = 24;

// `wall` is an index into Palette::kWalls and has to stay below its size.
struct Design {
    int upperFloors;
    Town::TownHouse::Roof roof;
    size_t wall;
};

using enum Town::TownHouse::Roof;
// The number of houses sets the length of a stretch. It has to stay even, or the lamps and trees
// that alternate between them would break step where two stretches meet.
constexpr Design kHouses[] = {{1, Pitched, 2}, {1, Bell, 3},    {1, Mansard, 0}, {2, Gabled, 4},
                              {1, Pitched, 5}, {1, Stepped, 1}, {2, Mansard, 3}, {1, Gabled, 0}};
constexpr float kHouseWidth = 8;
// 8 houses of 8 m make 64 m, which is also a whole number of 4 m road dashes and 2 m paving slabs.
constexpr float kStretch = kHouseWidth * std::size(kHouses);
constexpr int kStretches = 3;
// 115.2 m on a street of 192 m. The ride runs from there down to 51.2 m, so at least that much
// street remains ahead and 76.8 m behind.
constexpr float kRideStart = 1.8f * kStretch;  // Far enough from both ends of the street for the widest screen.

// The plot lies at pavement height, so 0 is the top of the pavement here and the road's surface is
// below it, at the world's 0, where the ride node moves.
void BuildRoad(const Town::Plot& plot) {
    constexpr float kRoadLevel = -TownPlan::kPavementHeight, kDashPitch = 4;
    plot.body.Floor({{0, -10}, {kStretch, kKerb}}, kRoadLevel, Palette::kRoad);
    plot.body.Box({kStretch / 2, kRoadLevel / 2, kKerb + 0.15f}, {kStretch, -kRoadLevel, 0.3f}, Town::kKerb);
    Town::Pave(plot, {{0, kKerb + 0.3f}, {kStretch, kShopFronts + 0.5f}}, 2, Palette::kPavement);
    // 64 / 4 gives 16 dashes, each 2 m of paint and 2 m of gap. They float 1 cm above the road so
    // that the two surfaces don't flicker through each other.
    for (int dash = 0; dash < int(kStretch / kDashPitch); ++dash) {
        const float x = kDashPitch * float(dash);
        plot.body.Floor({{x, kLane + 0.9f}, {x + kDashPitch / 2, kLane + 1.05f}}, kRoadLevel + 0.01f, Town::kTrim);
    }
}

void BuildStretch(Town::Scenery& scenery, float west) {
    scenery.random = Random();  // Every stretch is the same down to its flowers.
    BuildRoad(scenery.Backdrop({west, TownPlan::kPavementHeight, 0}));
    for (size_t i = 0; i < std::size(kHouses); ++i) {
        const float x = west + kHouseWidth * float(i);
        const Color paint = Town::kPaints[i % Town::kPaints.size()];
        // The plan needs at least one vendor for the modulo below. With fewer than eight the shops
        // repeat, and with more only the first eight appear.
        const auto& vendors = scenery.plan.vendors;
        Town::BuildTownHouse(scenery.At({x + kHouseWidth / 2, kShopFronts}),
                             {.width = kHouseWidth,
                              .upperFloors = kHouses[i].upperFloors,
                              .roof = kHouses[i].roof,
                              .wall = Palette::kWalls[kHouses[i].wall],
                              .tiles = Town::kRoofs[i % Town::kRoofs.size()],
                              .paint = paint,
                              .windows = {.shutters = paint, .flowerChance = 0.6f},
                              .shop = &scenery.signs.VendorShop(vendors[i % vendors.size()]),
                              .isVendor = true});
        // Odd houses get a lamp and a bench at their western edge. Of the even ones, 0 and 4 get a
        // linden, 2 and 6 a cherry.
        if (i % 2) {
            Town::PlaceLamp(scenery.At({x, kTreeLine}));
            Town::PlaceBench(scenery.At({x + 2, kTreeLine}));
        } else {
            Town::PlantTree(scenery.At({x, kTreeLine}, 0, 0.75f), i % 4 ? Town::Tree::Cherry : Town::Tree::Linden);
        }
    }
}

/// Rides one stretch of the street again and again. The street repeats, so the jump back cannot be seen.
class EndlessRide : public Component {
public:
    explicit EndlessRide(const BikeModel& model) : model_(model) {}

private:
    // The pose comes from the clock's time and not from a sum of frame steps, so the frame rate
    // cannot make it drift. After 20 s, 90 m are travelled, 26 m into the second round, and x is
    // 115.2 - 26 = 89.2.
    void OnFrame() override {
        const float time = float(GetClock().Time());
        const float travelled = kSpeed * time;
        GetNode().SetPosition({kRideStart - std::fmod(travelled, kStretch), 0, kLane});

        // Distance over radius is the angle in radians. It uses the unwrapped distance, so the
        // wheels don't skip when the position jumps back.
        const Quat rolled = AngleAxis(glm::degrees(travelled / model_.wheelRadius), kRight);
        model_.frontWheel->SetLocalRotation(rolled);
        model_.rearWheel->SetLocalRotation(rolled);
        const float sway = std::sin(time * 1.1f);
        model_.leanPivot->SetLocalRotation(Euler(0, 1.5f * sway, -2.5f * sway));
    }

    const BikeModel model_;  ///< Its nodes are below this one.
};

}  // namespace

void BuildTitleStreet(World& world, const TownPlan& town) {
    Town::Scenery scenery(world, town);
    for (int i = 0; i < kStretches; ++i) BuildStretch(scenery, kStretch * float(i));
    scenery.Finish();

    // The node itself is never turned: the bike's child node faces west, and the sway goes to a
    // pivot inside the model. The camera therefore moves with the ride but doesn't lean with it.
    Node& ride = world.CreateNode("Ride", {kRideStart, 0, kLane});
    const BikeModel model = BuildBikeModel(ride.CreateChild("Bike", Vec3(0), Euler(0, -90, 0)), BikeStyle::Scooter);
    model.riderTps->SetActive(true);
    ride.Add<EndlessRide>(model);
    // Ahead of the bike and to its south, looking back. The bike lies at a yaw of about 39 degrees
    // from here and the view is turned to 25, so the courier appears right of the middle, clear of
    // the title's column.
    ride.CreateChild("Camera", {-2.7f, 0.8f, -3.3f}, Euler(-6, 25, 0)).Add<Camera>().fieldOfView = 46;
}

}  // namespace courier
