#include <fmt/core.h>

#include "engine/audio/AudioSource.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Camera.h"
#include "engine/traffic/Traffic.h"
#include "game/bike/SimpleBikeController.h"
#include "game/delivery/NPCWalker.h"
#include "game/delivery/NPCZoneActivator.h"
#include "game/economy/AreaMusic.h"
#include "game/economy/BikeSelectionManager.h"
#include "game/flow/GameManager.h"
#include "scenes/Layers.h"
#include "scenes/game/GameScene.h"
#include "scenes/models/Car.h"
#include "scenes/models/Figure.h"
#include "scenes/sound/Sounds.h"
#include "scenes/town/Town.h"

namespace courier {
namespace {

constexpr uint64_t kCastSeed = 7;  ///< The same people and cars live in the town on every launch.
constexpr float kRoadsPerCar = 1.7f;
constexpr int kWalkersPerStroll = 3;
/// Metres around a stroll within which the bike wakes its walkers: beyond where a person can be made out.
constexpr float kWakeDistance = 125;
constexpr float kSquareMusicRadius = 55;
constexpr Vec2 kBikeSize{0.8f, 2};
constexpr Vec2 kPersonSize{0.7f, 0.7f};

/// Rolls a car's wheels while it is near enough for that to show.
class RollingWheels : public Component {
public:
    RollingWheels(TrafficCar& car, const Car& model) : car_(car), model_(model) {}

private:
    void OnFrame() override {
        constexpr float kNear = 45;
        const Camera* camera = Camera::Main(GetWorld());
        if (!camera || glm::distance(camera->GetNode().Position(), GetNode().Position()) > kNear) return;
        angle_ = std::fmod(angle_ + glm::degrees(car_.Speed() * GetClock().Delta() / model_.wheelRadius), 360.0f);
        for (Node* wheel : model_.wheels) wheel->SetLocalRotation(AngleAxis(angle_, kRight));
    }

    TrafficCar& car_;  ///< On the same node.
    const Car model_;
    float angle_ = 0;
};

/// A walker that wakes heads for its second waypoint from wherever it is, which could be through a house.
/// This puts it back on its first stretch while it sleeps.
class BackToStart : public Component {
    void OnCreate() override { start_ = {GetNode().Position(), GetNode().Rotation()}; }
    void OnDisable() override { GetNode().SetPose(start_.first, start_.second); }

    std::pair<Vec3, Quat> start_;
};

void AddCar(World& world, int number, Random& random) {
    Node& node = world.CreateNode(fmt::format("Car {}", number));
    node.layer = Layers::kCar;
    const Car model = BuildCar(node, kCarShapes[number % kCarShapes.size()], kCarPaints[number % kCarPaints.size()]);
    node.Add<Collider>().AsBox({0, model.size.y / 2, 0}, model.size);
    TrafficCar& car = node.Add<TrafficCar>();
    car.size = Flat(model.size);
    car.cruiseSpeed = random.Range(6.5f, 8.5f);
    node.Add<RollingWheels>(car, model);
}

void AddTraffic(GameScene& scene, Random& random) {
    scene.world.Use<RoadNetwork>() = {scene.town.junctions, scene.town.roads, TownPlan::kLaneWidth / 2};
    Traffic& traffic = scene.world.Use<Traffic>();
    traffic.AddObstacle(*scene.game.playerTPS, kPersonSize);
    traffic.AddObstacle(*scene.game.playerFPS, kPersonSize);
    for (const auto& row : scene.shop.bikes) traffic.AddObstacle(row.bike->GetNode(), kBikeSize);

    const int cars = int(float(scene.town.roads.size()) / kRoadsPerCar);
    for (int number = 0; number < cars; ++number) AddCar(scene.world, number, random);
}

/// One who walks the whole round from the corner `first`, in the direction `way` (1 or −1), and back again.
NPCWalker& AddWalker(Node& zone, const std::vector<Node*>& corners, int first, int way, Random& random) {
    const int count = int(corners.size());
    Node& node = zone.CreateChild("Pedestrian");
    NPCWalker& walker = node.Add<NPCWalker>();
    for (int i = 0; i <= count; ++i) walker.points.push_back(corners[(first + way * i + count) % count]);
    walker.moveSpeed = random.Range(1.1f, 1.6f);

    const Vec3 from = walker.points[0]->Position(), to = walker.points[1]->Position();
    node.SetPose(Lerp(from, to, random.Range(0, 0.9f)), LookRotation(to - from));
    node.Add<BackToStart>();
    AddTownspersonAnimator(node, BuildFigure(node, TownspersonLook(random)), walker.moveSpeed);
    return walker;
}

void AddStroll(World& world, const std::vector<Vec2>& stroll, Random& random) {
    Node& zone = world.CreateNode("Stroll");
    std::vector<Node*> corners;
    Rect area{stroll.front(), stroll.front()};
    for (const Vec2 corner : stroll) {
        corners.push_back(&zone.CreateChild("Waypoint", AtHeight(corner, TownPlan::kPavementHeight)));
        area = {glm::min(area.min, corner), glm::max(area.max, corner)};
    }

    area = area.Grown(kWakeDistance);
    Collider& trigger = zone.Add<Collider>().AsBox(AtHeight(area.Center()), AtHeight(area.Size(), 40));
    trigger.isTrigger = trigger.isStatic = true;
    NPCZoneActivator& activator = zone.Add<NPCZoneActivator>();
    const int first = random.Int(0, int(corners.size()) - 1), way = random.Chance(0.5f) ? 1 : -1;
    for (int i = 0; i < kWalkersPerStroll; ++i) {
        const int start = (first + i * int(corners.size()) / kWalkersPerStroll) % int(corners.size());
        activator.npcs.push_back(AddWalker(zone, corners, start, way, random));
    }
}

void AddSquareMusic(World& world, Vec2 center) {
    Node& node = world.CreateNode("Square music", AtHeight(center, 2));
    Collider& trigger = node.Add<Collider>().AsSphere(Vec3(0), kSquareMusicRadius);
    trigger.isTrigger = trigger.isStatic = true;
    AudioSource& source = node.Add<AudioSource>();
    source.clip = world.Use<Sounds>().squareMusic;
    source.fullVolumeDistance = 18;
    source.silentDistance = kSquareMusicRadius - 5;  // It has faded away before the zone stops it.
    node.Add<AreaMusic>();
}

}  // namespace

void BuildStreetLife(GameScene& scene, const TownFooting& footing) {
    scene.world.Use<Navigation>().Build(footing.ground, footing.obstacles, TownPlan::kPavementHeight);
    Random random(kCastSeed);
    AddTraffic(scene, random);
    for (const auto& stroll : scene.town.strolls) AddStroll(scene.world, stroll, random);
    AddSquareMusic(scene.world, scene.town.squareCenter);
}

}  // namespace courier
