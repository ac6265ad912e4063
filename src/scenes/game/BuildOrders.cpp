#include "engine/animation/Animator.h"
#include "engine/render/MeshOutline.h"
#include "game/delivery/DeliveryRouteManager.h"
#include "game/delivery/DropOff.h"
#include "game/delivery/NpcOutlineToggle.h"
#include "game/delivery/OrderPointNPC.h"
#include "game/delivery/OrderSpawnPoint.h"
#include "game/delivery/PickUp.h"
#include "game/flow/TutorialUnequipUnlockZone.h"
#include "platform/DataValue.h"
#include "platform/Installation.h"
#include "scenes/game/DishCatalogue.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/PointMarker.h"
#include "scenes/models/Figure.h"
#include "scenes/sound/Sounds.h"
#include "scenes/town/TownPlan.h"

// A point's node stands on the pavement in front of its door. In its space +Z leads to the road, and the traffic of
// the nearer lane goes along +X.
namespace courier {
namespace {

constexpr float kKerb = TownPlan::kPavementWidth - TownPlan::kDoorStep;
constexpr float kRoadMiddle = kKerb + TownPlan::kRoadHalfWidth;
constexpr float kRoadLevel = -TownPlan::kPavementHeight;
constexpr float kGutter = kKerb + 0.55f;  // Cars pass a bike that stands here.
constexpr float kFootway = 1;             // The line along the pavement that no prop stands on.

constexpr Vec3 kRingCenter{0, 0, 0.8f};
constexpr float kRingRadius = 1.85f;
constexpr float kZoneWidth = 5;
constexpr Vec3 kArrowTip{0, 2.7f, 1.7f};  // Clear of awnings and hanging signs.
constexpr float kUnlockZoneWidth = 24;

/// With the traffic, and so away from a courier who has just come in by the nearer lane.
constexpr Vec3 kWalkEnd{15, 0, kFootway + 0.3f};

constexpr float kStepsToBike = 3.6f;
constexpr float kMidPavement = 1.6f;  // Walking straight on from here passes within reach of the bike.

constexpr uint64_t kLooksSeed = 12;  // The same people live here in every game.

Node& AddPoint(World& world, std::string name, const TownPlan::Site& site) {
    return world.CreateNode(std::move(name), AtHeight(site.position, TownPlan::kPavementHeight),
                            LookRotation(AtHeight(site.outward)));
}

/// From the door out to `depth`, and `width` along the street.
void AddTrigger(Node& node, float width, float depth) {
    constexpr float kHeight = 4;
    const Vec3 size{width, kHeight, depth + TownPlan::kDoorStep};
    node.Add<Collider>().AsBox({0, 1, depth - size.z / 2}, size).isTrigger = true;
}

OrderPointNPC& AddFigure(Node& point, const FigureLook& look) {
    Node& node = point.CreateChild("Figure");
    const Figure figure = BuildFigure(node, look);
    node.Add<MeshOutline>().color = kWhite;
    node.Add<NpcOutlineToggle>();

    auto& npc = node.Add<OrderPointNPC>();
    npc.anim = AddTownspersonAnimator(node, figure, npc.walkMoveSpeed);
    npc.npcParcelInHand = figure.parcel;
    npc.greetingSfxClips = point.GetWorld().Use<Sounds>().greetings;
    npc.moveWhileWalking = true;
    npc.defaultYaw = YawOf(point.Rotation() * kWalkEnd);
    npc.walkMoveDuration = glm::length(kWalkEnd) / npc.walkMoveSpeed;
    return npc;
}

/// Leads out of the lane whose traffic goes along `heading` × X and up to the kerb, bending more as it comes nearer.
void AddApproach(Node& arrows, float heading) {
    constexpr int kChevrons = 7;
    constexpr float kLength = 15, kPaintHeight = 0.03f;
    const float lane = kRoadMiddle - heading * TownPlan::kLaneWidth / 2;
    std::vector<Vec3> way;
    for (int i = 0; i <= kChevrons; ++i) {
        const float share = float(i) / kChevrons;
        way.emplace_back(heading * kLength * (share - 1), kRoadLevel + kPaintHeight, Lerp(lane, kKerb, share * share));
    }
    BuildChevronRow(arrows, way);
}

/// Everything that pickup and drop points share. Gives the marker effect.
Node& Furnish(OrderPointZone& zone, const FigureLook& look) {
    Node& point = zone.GetNode();
    // It ends at the kerb: a courier at the box of a bike in the road stands outside it.
    AddTrigger(point, kZoneWidth, kKerb - 0.3f);
    zone.npc = AddFigure(point, look);
    zone.arrow = BuildHoveringArrow(point, kArrowTip);
    zone.arrowContainer = point.CreateChild("Road Arrows");
    for (float heading : {1.0f, -1.0f}) AddApproach(*zone.arrowContainer, heading);

    Node& unlock = point.CreateChild("Dismount Unlock");
    AddTrigger(unlock, kUnlockZoneWidth, kRoadMiddle + TownPlan::kRoadHalfWidth);
    unlock.Add<TutorialUnequipUnlockZone>();
    return BuildGlowRing(point, kRingCenter, kRingRadius);
}

/// The bike in the gutter and the player on the pavement behind it, both facing the vendor.
void AddSpawn(Node& point, Vec2 start) {
    const float along = point.InverseTransformPoint(AtHeight(start)).x;
    const Quat withTraffic = LookRotation(kRight);
    auto& spawn = point.Add<OrderSpawnPoint>();
    spawn.bikeSpawn = point.CreateChild("Bike Spawn", {along, kRoadLevel, kGutter}, withTraffic);
    spawn.playerSpawn = point.CreateChild("Player Spawn", {along - kStepsToBike, 0, kMidPavement}, withTraffic);
}

void GiveSounds(OrderPhoneManager& orders, const Sounds& sounds) {
    orders.orderAlertClip = sounds.offer;
    orders.acceptClip = sounds.accept;
    orders.clickClip = sounds.click;
    orders.boxOpenClip = sounds.boxOpen;
    orders.boxCloseClip = sounds.boxClose;
    orders.boxOpenCloseClip = sounds.boxOpenClose;
}

}  // namespace

void BuildOrders(GameScene& scene) {
    scene.orders.orders = ReadDishCatalogue(DataValue::Load(DataFile("orders.json")));
    GiveSounds(scene.orders, scene.world.Use<Sounds>());
    scene.routes.useSequential = true;

    Random looks(kLooksSeed);
    for (const TownPlan::Vendor& vendor : scene.town.vendors) {
        Node& point = AddPoint(scene.world, vendor.name, vendor.site);
        auto& zone = point.Add<PickUp>();
        zone.pickupVfx = Furnish(zone, VendorLook(vendor.color, looks));
        AddSpawn(point, vendor.start);
        scene.routes.pickupPoints.emplace_back(point);
    }
    for (const TownPlan::Site& door : scene.town.customers) {
        Node& point = AddPoint(scene.world, "Customer", door);
        auto& zone = point.Add<DropOff>();
        zone.dropoffVfx = Furnish(zone, TownspersonLook(looks));
        scene.routes.dropPoints.emplace_back(point);
    }
}

}  // namespace courier
