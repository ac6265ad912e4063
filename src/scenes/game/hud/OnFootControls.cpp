#include "engine/input/ActionInput.h"
#include "engine/ui/Ui.h"
#include "game/flow/FirstTimeTutorial.h"
#include "game/flow/FloatingJoystickZone.h"
#include "game/flow/GameManager.h"
#include "game/flow/MobileInputTarget.h"
#include "game/flow/RamblekitInputs.h"
#include "game/flow/UICanvasControllerInput.h"
#include "game/flow/UILookTouchZoneFixed.h"
#include "game/flow/UIVirtualJoystick.h"
#include "scenes/game/hud/Hud.h"
#include "scenes/ui/KeyHint.h"
#include "scenes/ui/PopIn.h"

namespace courier::Hud {

namespace {

using Ramblekit::UICanvasControllerInput;

constexpr Vec2 kJoystickZoneShare{0.36f, 0.6f};  // Of the screen, from the bottom left.
constexpr Vec2 kJoystickRest{164, 148};
constexpr float kJoystickSize = 176, kKnobSize = 76;
constexpr Spot kJumpSpot{Anchor::kBottomRight, {-32, 32}, {112, 112}};
constexpr Spot kRideSpot{Anchor::kBottomRight, {-24, 180}, {176, Style::kTouchTarget}};

constexpr std::pair<Key, Vec2> kWalkKeys[] = {
    {Key::W, {0, 62}}, {Key::A, {-62, 0}}, {Key::S, {0, -62}}, {Key::D, {62, 0}}};

void AddLookArea(Node& parent) {
    Node& area = AddTouchArea(parent, "LookArea").GetNode();
    area.Add<NamedControl>("look");
    // This law measures a swipe against the screen and in real time, so it feels the same on any device.
    auto& look = area.Add<UILookTouchZoneFixed>();
    look.invertY = true;
    look.deadZonePixels = 0;  // A resting finger's drags must get through, or the camera would keep turning.
    look.smoothTime = 0.025f;
    look.maxDegreesPerFrame = 0;  // A cap would swallow part of a swipe when frames are slow.
}

struct Stick {
    UiRect& base;
    UiRect& knob;
};

Stick AddStick(Node& zone, float opacity) {
    Image& base = AddPanel(zone, {Anchor::kBottomLeft, kJoystickRest, Vec2(kJoystickSize)},
                           Palette::kPanel.WithAlpha(0.45f * opacity), Style::kPill);
    base.GetRect().pivot = Anchor::kCenter;
    AddPanel(base.GetNode(), {}, kWhite.WithAlpha(0.6f * opacity), Style::kPill).ringWidth = 3;
    Image& knob = AddPanel(base.GetNode(), {.size = Vec2(kKnobSize)}, kWhite.WithAlpha(0.95f * opacity), Style::kPill);
    knob.bottomShade = 0.85f;
    return {base.GetRect(), knob.GetRect()};
}

/// A faint stick that shows where the thumb belongs, until it is there.
void AddRestingStick(Node& zone, Button& touch) {
    Node& resting = AddStick(zone, 0.45f).base.GetNode();
    touch.pressedChanged.Add(resting, [&resting](bool pressed) { resting.SetActive(!pressed); });

    Node& keys = AddGroup(resting, "Keys").GetNode();
    for (const auto& [key, offset] : kWalkKeys) AddKeyCap(keys, key, Anchor::kCenter, offset);
    resting.Add<KeyHint>().forKeyboard = keys;
}

/// Letting go of the stick stops the rig, which must not happen to someone who is also holding a key.
void HandBackToKeys(bool stickHeld) {
    const Ramblekit::RamblekitInputs* rig = stickHeld ? nullptr : MobileInputTarget::Current();
    if (ActionInput* keys = rig ? rig->GetNode().Get<ActionInput>() : nullptr) keys->RepeatHeldMove();
}

UIVirtualJoystick& AddJoystick(Node& parent) {
    Image& area = AddTouchArea(parent, "JoystickZone");
    area.GetRect().anchorMax = kJoystickZoneShare;
    Node& zone = area.GetNode();
    zone.Add<NamedControl>("joystick");
    Button& touch = zone.Add<Button>();
    touch.pressedChanged.Add(HandBackToKeys);
    AddRestingStick(zone, touch);

    const Stick stick = AddStick(zone, 1);
    auto& joystick = stick.base.GetNode().Add<UIVirtualJoystick>();
    joystick.containerRect = stick.base;
    joystick.handleRect = stick.knob;
    joystick.joystickRange = 62;
    zone.Add<FloatingJoystickZone>().joystick = joystick;
    return joystick;
}

void AddJumpButton(Node& parent, UICanvasControllerInput& bridge) {
    Button& jump = AddButton(
        parent, kJumpSpot, {.name = "jump", .icon = "keyboard_double_arrow_up", .keys = {Key::Space}, .silent = true});
    // Only a finger's press is passed on: the key reaches the rig by itself, and the rig drops the wish once it is in
    // the air, so even a tap within one frame jumps.
    jump.pressedChanged.Add(bridge, [&bridge](bool pressed) {
        if (pressed && !bridge.GetWorld().Use<Input>().IsHeld(Key::Space)) bridge.VirtualJumpInput(true);
    });
}

Image& AddAimDot(Node& parent) {
    Image& dot = AddPanel(parent, {.size = Vec2(9)}, kWhite, Style::kPill);
    AddPanel(dot.GetNode(), Spot::Filling(Vec2(-1.5f)), kBlack.WithAlpha(0.45f), Style::kPill).ringWidth = 2;
    return dot;
}

}  // namespace

void AddRidePrompt(GameScene& scene, Node& parent) {
    Button& ride =
        AddButton(parent, kRideSpot,
                  {.name = "ride", .icon = "two_wheeler", .label = "Ride", .color = Palette::kTeal, .keys = {Key::F}});
    ride.clicked.Add(scene.game, &GameManager::TryMountBikeInRange);
    ride.GetNode().Add<PopIn>();
    ride.GetNode().SetActive(false);
    scene.game.ridePromptUI = ride.GetNode();
    scene.controls.ride = &ride;
}

void BuildOnFootControls(GameScene& scene) {
    Node& touchInput = scene.world.CreateNode("TouchInput");
    touchInput.Add<MobileInputTarget>();
    auto& bridge = touchInput.Add<UICanvasControllerInput>();

    // Both rigs share one canvas, so that a thumb stays on the stick through a change of view.
    Node& canvas = AddCanvas(scene.world, "OnFootCanvas", CanvasOrder::kTouchAreas);
    scene.game.playerUICanvas = scene.game.fpsUICanvas = canvas;
    const Curtain curtain = AddCurtain(canvas, "CharacterControlsPanelIn", "CharacterControlsPanelOut");
    scene.game.characterControlsAnimator = curtain.animator;

    AddLookArea(curtain.content);
    UIVirtualJoystick& joystick = AddJoystick(curtain.content);
    joystick.joystickOutputEvent.Add(bridge, &UICanvasControllerInput::VirtualMoveInput);
    scene.tutorial.moveJoystick = joystick;
    AddJumpButton(curtain.content, bridge);
    AddInteractButton(scene, curtain.content);
    scene.controls.aimDot = &AddAimDot(curtain.content);
}

}  // namespace courier::Hud
