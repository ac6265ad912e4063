// What the order cycle shows on the screen.

#include "engine/animation/Animator.h"
#include "engine/ui/BitmapPainter.h"
#include "engine/ui/CanvasGroup.h"
#include "game/delivery/OrderAlertHUD.h"
#include "game/delivery/OrderPhoneManager.h"
#include "scenes/game/hud/Hud.h"
#include "scenes/ui/ButtonLook.h"
#include "scenes/ui/PopIn.h"

namespace courier::Hud {

namespace {

// The timer chip under the status pill is placed from this height.
constexpr float kStatusHeight = 50;
constexpr Vec2 kTimerSize{112, 38};
// Clears the status and its timer: 16 + 50 + 6 + 38 = 110 is the chip's lower edge, which leaves a
// gap of 12. It has to move along with those sizes.
constexpr float kMessageTop = -122;

constexpr Spot kPhoneSpot{Anchor::kTopRight, {-kMargin, -204}, {96, 96}};
constexpr Spot kInteractSpot{Anchor::kBottomRight, {-212, 80}, {132, 132}};
constexpr int kFacePixels = 224;  // What a face covers at 4K.

// Of the 1.1 s, the four shakes take the first 0.66 s, and the rest lasts 0.44 s.
constexpr float kRingSeconds = 1.1f, kRingDegrees = 16, kRingShakes = 4;
constexpr float kRingShare = 0.6f;  // Then it is still until the next ring.
constexpr float kBadgeSeconds = 0.25f;

/// An amber chip with a countdown on it. Gives the text, whose parent node is the chip.
Text& AddTimerChip(Node& parent, const Spot& spot) {
    Image& chip = AddPanel(parent, spot, Palette::kAmber, Style::kPill);
    chip.bottomShade = 0.9f;
    return AddLabel(chip.GetNode(), "", {}, 27, Palette::kPanel);
}

// Shakes the node by turning it about Z. The animator starts disabled, so nothing moves until its
// holder enables it. It is a component of the same node that its function captures by reference,
// so the two live together.
Animator& AddRinging(Node& node) {
    Animator& animator = node.Add<Animator>();
    animator.restPose = {0};
    animator.AddState(
        {.name = "Ring", .length = kRingSeconds, .loops = true, .sample = [](float phase, const Animator&, Pose& pose) {
             // The first sine swells and fades over the whole ring, the second makes the shakes
             // inside it. At phase 0.2625 `ring` is 0.4375, and 16 × 0.98 × −1 gives about −15.7
             // degrees. From phase 0.6 on `ring` stays 1, where both sines are 0, so neither the
             // rest nor the loop's return to its start makes a jump.
             const float ring = Clamp01(phase / kRingShare);
             pose[0] = kRingDegrees * std::sin(kPi * ring) * std::sin(2 * kPi * kRingShakes * ring);
         }});
    animator.apply = [&node](const Pose& pose) { node.SetLocalRotation(Euler(0, 0, pose[0])); };
    animator.SetEnabled(false);
    return animator;
}

void AddTimerBadge(OrderAlertHUD& hud, Node& phone) {
    // Measured from the phone's right edge: −96 − 8 = −104 puts the badge to the left of the
    // button, with a gap of 8.
    Text& timer = AddTimerChip(phone, {Anchor::kRight, {-kPhoneSpot.size.x - 8, 0}, kTimerSize});
    Node& badge = *timer.GetNode().Parent();
    Animator& animator = badge.Add<Animator>();
    // One value scales both width and height. At rest it is 1, the full size, where "BadgeFill"
    // ends and "BadgeUnFill" begins.
    animator.restPose = {1};
    animator.AddTween("BadgeFill", 0, 1, kBadgeSeconds);
    animator.AddTween("BadgeUnFill", 1, 0, kBadgeSeconds);
    animator.apply = [&badge](const Pose& pose) { badge.SetLocalScale(Vec3(pose[0], pose[0], 1)); };
    badge.SetActive(false);
    hud.phoneButtonTimerBadge = badge;
    hud.phoneButtonTimerText = timer;
}

}  // namespace

void AddOrderStatus(GameScene& scene, Node& parent) {
    Text& status = AddCaption(parent, Anchor::kTop, {0, -kMargin}, kStatusHeight, Style::kBodySize);
    Node& panel = *status.GetNode().Parent();
    panel.Add<PopIn>();
    panel.SetActive(false);
    // A child of the panel, so that it comes and goes with the status.
    Text& timer = AddTimerChip(panel, {Anchor::kTop, {0, -kStatusHeight - 6}, kTimerSize});

    scene.hud.topStatusPanel = panel;
    scene.hud.topStatusText = status;
    scene.hud.topTimerText = timer;
    scene.hud.topTimerBg = timer.GetNode().Parent()->Get<Image>();
}

UiRect& AddMessageLine(GameScene& scene, Node& parent) {
    // Nearly solid, so that red and green lettering can be read against any street.
    Text& message =
        AddCaption(parent, Anchor::kTop, {0, kMessageTop}, 48, 26, Palette::kPanel.Shaded(0.6f).WithAlpha(0.92f));
    Node& line = *message.GetNode().Parent();
    line.Add<PopIn>();
    line.SetActive(false);
    scene.hud.mountBikeText = message;
    scene.hud.MessageAlertBg = line.Get<Image>();
    return message.GetNode().Parent()->GetOrAdd<UiRect>();
}

void AddPhoneButton(GameScene& scene, Node& parent) {
    Button& phone = AddButton(parent, kPhoneSpot,
                              {.name = "phone", .icon = "smartphone", .color = Palette::kBlue, .keys = {Key::Tab}});
    phone.clicked.Add(scene.orders, &OrderPhoneManager::OnPhoneButtonClicked);
    Node& node = phone.GetNode();
    node.Add<PopIn>();
    AddTimerBadge(scene.hud, node);

    scene.hud.phoneButton = node;
    // The ringing turns the look's body and not the button's node, from which the badge hangs, so
    // the countdown stays level while the phone shakes.
    scene.hud.phoneButtonAnimator = AddRinging(node.Get<ButtonLook>()->body->GetNode());
    scene.controls.phone = &phone;
}

void AddInteractButton(GameScene& scene, Node& parent) {
    Button& interact =
        AddButton(parent, kInteractSpot, {.name = "interact", .color = Palette::kAmber, .keys = {Key::E}});
    interact.clicked.Add(scene.orders, &OrderPhoneManager::OnOrderInteractButtonClicked);
    Node& node = interact.GetNode();
    node.Add<PopIn>();
    node.SetActive(false);
    scene.controls.interact = &interact;

    OrderAlertHUD& hud = scene.hud;
    hud.sprite_Default = SymbolSprite("inventory_2", kFacePixels);
    hud.sprite_PickupDeliver = SymbolSprite("shopping_bag", kFacePixels);
    hud.sprite_PutInBox = SymbolSprite("archive", kFacePixels);
    hud.sprite_TakeFromBox = SymbolSprite("unarchive", kFacePixels);
    hud.orderInteractButton = node;
    hud.orderInteractButtonImage =
        AddPicture(node.Get<ButtonLook>()->body->GetNode(), hud.sprite_Default, {.size = Vec2(74)});
    // It hangs 56 below the button's lower edge, which is 80 above the screen's, so 24 remain
    // beneath it.
    hud.orderInteractButtonText = AddCaption(node, Anchor::kBottom, {0, -56}, 38, Style::kSmallSize);
}

}  // namespace courier::Hud
