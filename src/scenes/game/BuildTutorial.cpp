/*
 * Builds the first-time hints and the coach card on a canvas of their own. Most hints are a
 * `HintPointer`, which asks a callback for the control it should point at, with a bubble of words
 * beside it; the look hint stands at a fixed place instead. `BuildTutorial` gives the finished
 * hints to `FirstTimeTutorial`, which gets them switched off. It takes the buttons, the joystick
 * and the order label from the scene, so the controls and the HUD must be built first.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/BitmapPainter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/delivery/BikePhoneRig.h"
#include "game/delivery/OrderAlertHUD.h"
#include "game/flow/FirstTimeTutorial.h"
#include "game/flow/GameManager.h"
#include "game/flow/UIVirtualJoystick.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/HintPointer.h"
#include "scenes/game/TutorialCoach.h"
#include "scenes/ui/PopIn.h"
#include "scenes/ui/Widgets.h"

namespace courier {

namespace {

constexpr Color kPaper = Color::Hex(0xFFFDF7);
constexpr Color kPencil = Color::Hex(0x566074);
constexpr float kGoalSize = 28, kHowSize = 21;
constexpr float kBubbleHeight = 90, kBubblePadding = 22;
// Directions from a control to its bubble, with y pointing up.
constexpr Vec2 kAbove{0, 1}, kToTheLeft{-1, 0}, kToTheRight{1, 0};

// `goal` does not own its characters, so it should be a literal. `how` is a string because `TapOr`
// puts it together at run time.
struct Wording {
    const char* goal;
    std::string how;
};

std::string TapOr(Key key) {
    return "Tap here or press " + std::string(KeyLabel(key));
}

/// The pale card that sets the tutorial apart from the game's dark panels.
UiRect& AddPaper(Node& parent, const Spot& spot) {
    UiRect& paper = AddGroup(parent, "Paper", spot);
    // The shadow is added before the paper so that it lies beneath it. It is dropped by 5 and
    // softened, which leaves a rim showing below the card.
    Image& shadow = AddPanel(paper.GetNode(), {}, kBlack.WithAlpha(0.3f));
    shadow.softness = 16;
    shadow.GetRect().position.y = -5;
    AddPanel(paper.GetNode(), {}, kPaper);
    paper.GetNode().Add<PopIn>().startScale = 0.6f;
    return paper;
}

/// As wide as its words.
UiRect& AddBubble(Node& parent, const Wording& wording, Vec2 offset = Vec2(0)) {
    UiRect& bubble = AddPaper(parent, {Anchor::kCenter, offset, Vec2(kBubbleHeight)});
    Text& goal = AddLabel(bubble.GetNode(), wording.goal, Spot::Filling({0, 26}), kGoalSize, Palette::kPanel);
    Text& how = AddLabel(bubble.GetNode(), wording.how, Spot::Filling({0, 30}), kHowSize, kPencil);
    goal.GetRect().position.y = 15;
    how.GetRect().position.y = -18;
    // The width can be set only once both texts exist and can be measured. If the wider line takes
    // 200, the bubble becomes 200 + 2 × 22 = 244. The words are measured this once, so a text that
    // changes later has to fit the width found here.
    bubble.size.x = std::max(goal.PreferredWidth(), how.PreferredWidth()) + 2 * kBubblePadding;
    return bubble;
}

// Hints start inactive, and showing one means activating the node returned here.
Node& AddHint(Node& canvas, std::string name) {
    Node& hint = AddGroup(canvas, std::move(name)).GetNode();
    hint.SetActive(false);
    return hint;
}

// Under the hint node comes `shown`, which holds both the spot on the control and the bubble. As
// `shown` is separate, the pointer can hide its picture while the hint itself stays active.
// `control` is a callback because the rectangle may change or be missing; it returns null when
// there is nothing to point at.
HintPointer& AddPointer(Node& canvas, const Wording& wording, Vec2 side, std::function<const UiRect*()> control) {
    auto& pointer = AddHint(canvas, wording.goal).Add<HintPointer>();
    pointer.control = std::move(control);
    pointer.side = side;
    pointer.shown = AddGroup(pointer.GetNode(), "Pointer").GetNode();
    pointer.spot = AddGroup(*pointer.shown, "Control", {.size = Vec2(1)});
    for (Ref<Image>& ripple : pointer.ripples) {
        ripple = AddPanel(pointer.spot->GetNode(), {}, Palette::kGo, Style::kPill);
        ripple->ringWidth = 5;
    }
    pointer.bubble = AddBubble(*pointer.shown, wording);
    // A square of 20 in the paper's colour, turned by 45 degrees, so that a corner sticking out of
    // the bubble looks like its tail.
    pointer.tail = AddPanel(pointer.bubble->GetNode(), {.size = Vec2(20)}, kPaper, 3).GetRect();
    pointer.tail->GetNode().SetLocalRotation(Euler(0, 0, 45));
    return pointer;
}

// Gives null both for a missing control and for one without a `UiRect`, so callers can pass on a
// reference that may be empty.
const UiRect* RectOf(const Component* control) {
    return control ? control->GetNode().Get<UiRect>() : nullptr;
}

Node& PointAt(Node& canvas, Ref<Button> button, Vec2 side, const Wording& wording) {
    // The lambda holds its own copy of the reference, since it is called long after this function
    // has returned.
    return AddPointer(canvas, wording, side, [button] { return RectOf(button); }).GetNode();
}

/// A hand whose fingertip glides to and fro between two points of `parent`.
void AddGlidingHand(Node& parent, Vec2 from, Vec2 to) {
    // The disc marks the touch and is the part that moves. The hand is its child, shifted so that
    // the finger rests on the disc.
    UiRect& tip = AddPanel(parent, {.size = Vec2(44)}, kWhite.WithAlpha(0.6f), Style::kPill).GetRect();
    AddPicture(tip.GetNode(), EmojiSprite("👆"), {Anchor::kCenter, {12, -42}, Vec2(96)});

    auto& animator = tip.GetNode().Add<Animator>();
    animator.restPose = {0};
    animator.AddState(
        {.name = "Glide", .length = 2, .loops = true, .sample = [](float phase, const Animator&, Pose& pose) {
             // Turns the phase into a there-and-back path: 0 gives 0, 0.25 gives 0.5, 0.5 gives 1,
             // and 1 gives 0 again. Both ends are equal, so the loop has no jump, and `SmoothStep`
             // slows the hand at each turn.
             pose[0] = SmoothStep(1 - std::abs(2 * phase - 1));
         }});
    animator.apply = [&tip, from, to](const Pose& pose) { tip.position = Lerp(from, to, pose[0]); };
}

Node& AddLookHint(Node& canvas) {
    // Half the length of the swipe. The pill is 2 × 110 + 140 = 360 wide, so the hand's disc turns
    // round with its centre 70 from either end, clear of the centres of the chevrons.
    constexpr float kSwipe = 110;
    Node& hint = AddHint(canvas, "Look hint");
    Node& gesture =
        AddPanel(hint, {Anchor::kRight, {-70, -40}, {2 * kSwipe + 140, 72}}, Style::kGlass, Style::kPill).GetNode();
    AddIcon(gesture, "chevron_left", {Anchor::kLeft, {4, 0}, Vec2(52)}, Palette::kGo);
    AddIcon(gesture, "chevron_right", {Anchor::kRight, {-4, 0}, Vec2(52)}, Palette::kGo);
    AddBubble(gesture, {"Look around", "Drag with a finger or the mouse"}, {0, 108});
    AddGlidingHand(gesture, {-kSwipe, 0}, {kSwipe, 0});
    return hint;
}

// The hand is attached to the pointer's spot, so it goes wherever the joystick is. It glides 64
// upwards, the push that walks forward.
Node& AddWalkHint(Node& canvas, Ref<UIVirtualJoystick> joystick) {
    HintPointer& pointer = AddPointer(canvas, {"Take a few steps", "Drag here or press W A S D"}, kAbove,
                                      [joystick] { return joystick ? joystick->containerRect.Get() : nullptr; });
    AddGlidingHand(pointer.spot->GetNode(), Vec2(0), {0, 64});
    return pointer.GetNode();
}

/// The accept button is on the phone of whichever bike is being ridden.
Node& AddAcceptHint(Node& canvas, Ref<GameManager> game) {
    // Runs anew whenever the pointer asks, so a change of bike is picked up. It gives null with no
    // game, no phone, or a phone that is not held close, which leaves nothing to point at.
    const auto acceptButton = [game] {
        const BikePhoneRig* phone = game ? game->CurrentBikePhoneRig() : nullptr;
        return phone && phone->IsPhoneClose() ? RectOf(phone->acceptButton) : nullptr;
    };
    return AddPointer(canvas, {"Accept the order", TapOr(Key::Return)}, kToTheRight, acceptButton).GetNode();
}

// The coach sits on the canvas, so it stays active while its card is off. Its `CanvasGroup` is on
// the canvas too and therefore covers the hints as well as the card. The icon and both lines start
// empty.
TutorialCoach& AddCoach(Node& canvas) {
    constexpr Vec2 kSize{430, 84};
    // The disc ends at 14 + 58 = 72, so the text starts 14 after it. The width left is 430 - 86 -
    // 12 = 332.
    constexpr float kTextLeft = 86, kTextWidth = kSize.x - kTextLeft - 12;
    auto& coach = canvas.Add<TutorialCoach>();
    coach.hints = canvas.Add<CanvasGroup>();
    coach.card = AddPaper(canvas, {Anchor::kBottom, {0, 14}, kSize}).GetNode();
    coach.card->SetActive(false);
    Node& disc = AddPanel(*coach.card, {Anchor::kLeft, {14, 0}, Vec2(58)}, Palette::kTeal, Style::kPill).GetNode();
    coach.icon = AddIcon(disc, "", Spot::Filling(Vec2(12)));
    coach.goal = AddLabel(*coach.card, "", {Anchor::kLeft, {kTextLeft, 15}, {kTextWidth, 38}}, kGoalSize,
                          Palette::kPanel, Anchor::kLeft);
    coach.how = AddLabel(*coach.card, "", {Anchor::kLeft, {kTextLeft, -17}, {kTextWidth, 30}}, kHowSize, kPencil,
                         Anchor::kLeft);
    return coach;
}

}  // namespace

void BuildTutorial(GameScene& scene) {
    Node& canvas = AddCanvas(scene.world, "Hints", CanvasOrder::kHints);
    TutorialCoach& coach = AddCoach(canvas);

    FirstTimeTutorial& tutorial = scene.tutorial;
    const GameScene::Controls& controls = scene.controls;
    tutorial.swipeHintParent = AddLookHint(canvas);
    // The joystick reference is copied here, so `moveJoystick` must be set by now.
    tutorial.joystickHintParent = AddWalkHint(canvas, tutorial.moveJoystick);
    tutorial.equipBikeHintParent = PointAt(canvas, controls.ride, kToTheLeft, {"Get on your bike", TapOr(Key::F)});
    tutorial.phoneButtonHintParent = PointAt(canvas, controls.phone, kToTheLeft, {"Check your phone", TapOr(Key::Tab)});
    tutorial.promptforPhone = AddAcceptHint(canvas, scene.game);
    tutorial.cameraToggleHintParent = PointAt(canvas, controls.view, kToTheLeft, {"Change the view", TapOr(Key::V)});
    tutorial.unequipHintParent = PointAt(canvas, controls.dismount, kToTheLeft, {"Stop and get off", TapOr(Key::F)});
    // The lookup below needs `Inactive::Include` because the hint is still switched off.
    // `AddBubble` adds the goal before the `how` line, so the first text found is the goal.
    tutorial.pickupInteractHintParent =
        PointAt(canvas, controls.interact, kToTheLeft, {"Take Order From Box", TapOr(Key::E)});
    // That wording is only the longest: the hint repeats whatever the button offers.
    coach.interactGoal = tutorial.pickupInteractHintParent->GetInChildren<Text>(Inactive::Include);
    // The coach now has both ends: the HUD label to read from and the hint's goal to write to.
    coach.interactLabel = scene.hud.orderInteractButtonText;
}

}  // namespace courier
