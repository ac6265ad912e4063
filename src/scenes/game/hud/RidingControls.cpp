/*
 * Builds the canvas with the bike's on-screen controls and wires it to the game. The pedals do not
 * call the router themselves: a component on a node of its own reads them in every frame and
 * passes on their state, steering and drive as pairs of opposites and the brake by itself. Getting
 * off is a plain click, which goes to both the game manager and the tutorial. The canvas starts
 * hidden, and the game manager receives it together with the animator of its curtain.
 */
#include "game/bike/BikeFuelUI.h"
#include "game/bike/BikeInputRouter.h"
#include "game/flow/FirstTimeTutorial.h"
#include "game/flow/GameManager.h"
#include "scenes/game/hud/Hud.h"
#include "scenes/game/hud/RidingButtons.h"
#include "scenes/ui/PopIn.h"

namespace courier::Hud {

namespace {

/// A button that is held rather than clicked. Neighbours' areas touch, so that a thumb cannot land between them.
struct Pedal {
    const char* name;
    const char* icon;
    Spot spot;
    Color color;
    Key key, otherKey;
};

constexpr float kPedalInset = 8;
// Left covers 20 to 172 from the left edge, and right starts at 172. On the other side the
// throttle ends 156 from the right edge, where the brake starts, and the brake ends at 280, where
// reverse starts. Whoever resizes one must move its neighbours.
constexpr Pedal kLeft{"left",        "chevron_left", {Anchor::kBottomLeft, {20, 24}, {152, 152}},
                      Style::kGlass, Key::A,         Key::Left};
constexpr Pedal kRight{"right",       "chevron_right", {Anchor::kBottomLeft, {172, 24}, {152, 152}},
                       Style::kGlass, Key::D,          Key::Right};
constexpr Pedal kThrottle{"throttle",
                          "keyboard_double_arrow_up",
                          {Anchor::kBottomRight, {-16, 24}, {140, 188}},
                          Palette::kTeal.WithAlpha(0.88f),
                          Key::W,
                          Key::Up};
// A pedal has two keys, so the brake names its single one twice.
constexpr Pedal kBrake{
    "brake",    "front_hand", {Anchor::kBottomRight, {-156, 24}, {124, 124}}, Palette::kRed.WithAlpha(0.88f),
    Key::Space, Key::Space};
constexpr Pedal kReverse{
    "reverse", "keyboard_double_arrow_down", {Anchor::kBottomRight, {-280, 24}, {104, 104}}, Style::kGlass, Key::S,
    Key::Down};
constexpr Spot kDismountSpot{Anchor::kBottomRight, {-18, 236}, {216, Style::kTouchTarget}};

Button& AddPedal(Node& parent, const Pedal& pedal) {
    return AddButton(parent, pedal.spot,
                     {.name = pedal.name,
                      .icon = pedal.icon,
                      .color = pedal.color,
                      .keys = {pedal.key, pedal.otherKey},
                      .silent = true,
                      .inset = kPedalInset});
}

void AddDismountButton(GameScene& scene, Node& parent) {
    Button& dismount =
        AddButton(parent, kDismountSpot,
                  {.name = "dismount", .icon = "directions_walk", .label = "Get off", .keys = {Key::F}, .inset = 6});
    dismount.clicked.Add(scene.game, &GameManager::RequestUnequipBike);
    dismount.clicked.Add(scene.tutorial, &FirstTimeTutorial::OnUnequipTutorialClicked);
    dismount.GetNode().Add<PopIn>();
    scene.tutorial.unequipInBikeCnavas = dismount.GetNode();
    scene.controls.dismount = &dismount;
}

}  // namespace

void BuildRidingControls(GameScene& scene) {
    Node& canvas = AddCanvas(scene.world, "RidingCanvas", CanvasOrder::kHud);
    canvas.SetActive(false);
    scene.game.bikeUICanvas = canvas;
    const Curtain curtain = AddCurtain(canvas, "In", "Out");
    scene.game.bikeControlsAnimator = curtain.animator;
    Node& controls = curtain.content;

    // Keys press the buttons. The router's own keyboard would shut the fingers out, and goes unread on an empty tank.
    scene.router.enableKeyboard = false;
    // Outside the canvas, so that it also reports the releases when the raised phone hides the buttons.
    auto& buttons = scene.world.CreateNode("RidingButtons").Add<RidingButtons>();
    buttons.router = scene.router;
    buttons.fuel = scene.fuel;
    // The order matters: the first button of an axis is its negative one, which RidingButtons
    // passes on as left or backward.
    buttons.steering = {AddPedal(controls, kLeft), AddPedal(controls, kRight)};
    buttons.drive = {AddPedal(controls, kReverse), AddPedal(controls, kThrottle)};
    buttons.brake = AddPedal(controls, kBrake);
    AddDismountButton(scene, controls);
}

}  // namespace courier::Hud
