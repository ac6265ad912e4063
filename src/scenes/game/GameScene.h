#pragma once

#include "engine/core/World.h"

namespace courier {

class BikeFuelUI;
class BikeInputRouter;
class BikeSelectionManager;
class Button;
class CurrencyManager;
class DeliveryRouteManager;
class FirstTimeTutorial;
class GameManager;
class Image;
class OrderAlertHUD;
class OrderPhoneManager;
class SpawnCheckpoint;
struct TownFooting;
struct TownPlan;

inline constexpr const char* kGameSceneName = "Pizza Env";

/// What the builders of the game scene share. The managers exist from the start, on nodes that are never hidden, and
/// each builder fills in the fields that concern it. It lasts only while the scene is built: no listener keeps it.
struct GameScene {
    World& world;
    const TownPlan& town;

    GameManager& game;
    OrderPhoneManager& orders;
    OrderAlertHUD& hud;
    DeliveryRouteManager& routes;
    SpawnCheckpoint& checkpoint;
    FirstTimeTutorial& tutorial;
    BikeInputRouter& router;
    BikeFuelUI& fuel;
    BikeSelectionManager& shop;
    CurrencyManager& money;

    /// Left by BuildHud for the builders after it.
    struct Controls {
        Image* aimDot = nullptr;
        Button* ride = nullptr;
        Button* dismount = nullptr;
        Button* phone = nullptr;
        Button* view = nullptr;
        Button* interact = nullptr;
    } controls;
};

// The builders, in the order in which they run.

void BuildHud(GameScene& scene);       ///< Everything on the screen during play.
void BuildPlayer(GameScene& scene);    ///< The main camera and both on-foot rigs.
void BuildBikes(GameScene& scene);     ///< The bikes, and the shop's catalogue of them.
void BuildOrders(GameScene& scene);    ///< The dishes, and the pickup and drop points.
void BuildPanels(GameScene& scene);    ///< Settings, shop, coins, fuel and review.
void BuildTutorial(GameScene& scene);  ///< The hints.
/// Paths, traffic, pedestrians and the square's music.
void BuildStreetLife(GameScene& scene, const TownFooting& footing);
void BuildGameServices(GameScene& scene);  ///< The no-internet pop-up and the roaming ad.

void BuildGameScene(World& world);

}  // namespace courier
