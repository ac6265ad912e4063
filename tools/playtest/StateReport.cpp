/*
 * Gathers the state of the running game into one JSON object, reading the managers, the traffic
 * and the UI without changing them. Small helpers turn nodes, the bike, cars and controls into
 * values, and pass an absent node or bike on as null, so ReportState can be called in any scene
 * that has a Screen and a Ui. The ordered JSON type keeps the entries in the order in which they
 * are written.
 */
#include "playtest/StateReport.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/traffic/Traffic.h"
#include "engine/ui/Ui.h"
#include "game/bike/BikeFuelSystem.h"
#include "game/delivery/OrderPhoneManager.h"
#include "game/economy/CurrencyManager.h"
#include "game/flow/FirstTimeTutorial.h"
#include "playtest/Sight.h"

namespace courier {
namespace {

using Json = nlohmann::ordered_json;

// Three decimals: 1.23456 becomes 1.235.
double Rounded(double value) {
    return std::round(value * 1000) / 1000 + 0.0;  // Adding 0 turns −0 into 0.
}

Json PositionOf(const Node* node) {
    if (!node) return nullptr;
    const Vec3 position = node->Position();
    return {Rounded(position.x), Rounded(position.y), Rounded(position.z)};
}

// The roll goes through DeltaAngle to be signed, so that 355 degrees reads as -5.
Json BikeState(SimpleBikeController* bike) {
    if (!bike) return nullptr;
    const Node& node = bike->GetNode();
    return {{"position", PositionOf(&node)},
            {"yaw", Rounded(node.Yaw())},
            {"roll", Rounded(DeltaAngle(0, EulerAngles(node.Rotation()).z))},
            {"speed", Rounded(bike->CurrentSpeed())},
            {"fuel", Rounded(node.Get<BikeFuelSystem>()->FuelLeftSeconds())}};
}

Json Cars(const World& world) {
    // Stays null until the first push, so a scene without traffic and traffic without cars look
    // the same.
    Json cars;
    if (const Traffic* traffic = world.Find<Traffic>()) {
        for (const TrafficCar* car : traffic->Cars()) cars.push_back(PositionOf(&car->GetNode()));
    }
    return cars;
}

Json Controls(World& world) {
    const float screenHeight = float(world.Use<Screen>().size.y);
    // Made an object at once, so that a screen without usable controls gives {} and not null.
    Json controls = Json::object();
    for (const auto& [name, bounds] : world.Use<Ui>().UsableControls()) {
        // Left, top, width and height, with the top counted from the upper edge as in the touch
        // command: on a screen 720 high, an upper bound of 700 becomes 20.
        controls[name] = {RoundToInt(bounds.min.x), RoundToInt(screenHeight - bounds.max.y),
                          RoundToInt(bounds.Size().x), RoundToInt(bounds.Size().y)};
    }
    return controls;
}

}  // namespace

Json ReportState(World& world) {
    const GameManager* game = GameManager::Instance;
    const OrderPhoneManager* orders = OrderPhoneManager::Instance;
    const Camera* camera = Camera::Main(world);
    const Screen& screen = world.Use<Screen>();
    // Json() is null. Both arms of each choice are wrapped as Json because a conditional needs one
    // common type.
    return {
        {"scene", world.SceneName()},
        {"time", Rounded(world.GetClock().WallTime())},
        {"timeScale", world.GetClock().TimeScale()},
        {"mode", !game ? Json() : Json(game->IsPlayerOnBike() ? "Bike" : "Character")},
        {"view", !game ? Json() : Json(game->viewState == GameManager::ViewState::FPS ? "FPS" : "TPS")},
        {"tutorialStep", FirstTimeTutorial::instance ? Json(FirstTimeTutorial::instance->Step()) : Json()},
        {"player", PositionOf(PlayerNode())},
        {"cameraYaw", camera ? Json(Rounded(camera->GetNode().Yaw())) : Json()},
        {"bike", BikeState(EquippedBike())},
        {"order", orders ? Json(orders->StateName()) : Json()},
        {"target", PositionOf(orders ? orders->CurrentTarget() : nullptr)},
        {"money", CurrencyManager::Instance ? Json(CurrencyManager::Instance->Money()) : Json()},
        {"cars", Cars(world)},
        {"texts", world.Use<Ui>().VisibleTexts()},
        {"controls", Controls(world)},
        {"renderSize", {screen.RenderSize().x, screen.RenderSize().y}},
        {"frameRate", screen.targetFrameRate},
    };
}

}  // namespace courier
