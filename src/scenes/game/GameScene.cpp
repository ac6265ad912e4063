/*
 * Assembles the playable scene in one pass. It loads the town plan, builds the town from it,
 * creates the managers, and then hands one shared GameScene to the builders in turn. The managers
 * exist before the first builder runs, so a builder can wire its parts to whichever manager it
 * needs.
 */
#include "scenes/game/GameScene.h"

#include "game/bike/BikeFuelUI.h"
#include "game/bike/BikeInputRouter.h"
#include "game/delivery/DeliveryRouteManager.h"
#include "game/delivery/OrderAlertHUD.h"
#include "game/delivery/OrderPhoneManager.h"
#include "game/economy/BikeSelectionManager.h"
#include "game/economy/CurrencyManager.h"
#include "game/flow/FirstTimeTutorial.h"
#include "game/flow/GameManager.h"
#include "game/flow/SpawnCheckpoint.h"
#include "platform/Installation.h"
#include "scenes/town/Town.h"

namespace courier {

void BuildGameScene(World& world) {
    const TownPlan town = LoadTownPlan(DataFile("town.json"));
    const TownFooting footing = BuildTown(world, town);

    // The struct holds references, and `town` is a local of this function, so nothing built below
    // may keep the scene or the plan after the return.
    GameScene scene{
        .world = world,
        .town = town,
        .game = world.CreateNode("Game manager").Add<GameManager>(),
        .orders = world.CreateNode("Order manager").Add<OrderPhoneManager>(),
        .hud = world.CreateNode("HUD manager").Add<OrderAlertHUD>(),
        .routes = world.CreateNode("Route manager").Add<DeliveryRouteManager>(),
        .checkpoint = world.CreateNode("Checkpoint").Add<SpawnCheckpoint>(),
        .tutorial = world.CreateNode("Tutorial").Add<FirstTimeTutorial>(),
        .router = world.CreateNode("Bike input").Add<BikeInputRouter>(),
        .fuel = world.CreateNode("Fuel display").Add<BikeFuelUI>(),
        .shop = world.CreateNode("Bike shop").Add<BikeSelectionManager>(),
        .money = world.CreateNode("Money account").Add<CurrencyManager>(),
    };
    // BuildHud has to run before the builders that use `scene.controls`: until then those pointers
    // are null.
    BuildHud(scene);
    BuildPlayer(scene);
    BuildBikes(scene);
    BuildOrders(scene);
    BuildPanels(scene);
    BuildTutorial(scene);
    BuildStreetLife(scene, footing);
    BuildGameServices(scene);
}

}  // namespace courier
