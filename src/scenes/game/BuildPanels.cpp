/*
 * Lays out the game scene's dialogs on one canvas. The builders here open a dialog, fill its body,
 * then hand its root, texts and buttons to the object that will run it, such as `GameManager`,
 * `BikeFuelUI` or `ReviewPanelController`. Clicks go from the buttons to those objects, so hardly
 * any game logic lives here. `BuildPanels` fixes the order of building, loads the links once and
 * shares them with the panels that need them. It reads members of `GameScene`, such as the target
 * for flying money, so these have to be filled in before it runs.
 */
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/BitmapPainter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "game/bike/BikeFuelUI.h"
#include "game/economy/BikeSelectionManager.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/MoneyFXLink.h"
#include "game/economy/SettingsAudioPanel.h"
#include "game/flow/GameManager.h"
#include "game/flow/ReviewPanelController.h"
#include "platform/Installation.h"
#include "scenes/game/ShopPanel.h"
#include "scenes/startup/AdPlacements.h"
#include "scenes/ui/ButtonLook.h"
#include "scenes/ui/Dialog.h"
#include "scenes/ui/Sunburst.h"
#include "scenes/ui/Widgets.h"

namespace courier {

namespace {

/// A centred card this wide clears the banner on every screen.
constexpr float kCardWidth = 616;
constexpr float kBodyWidth = kCardWidth - 2 * Dialog::kPadding;
constexpr float kGap = 16;
constexpr float kButtonHeight = Style::kTouchTarget;
// Two of these with one `kGap` between them fill the body exactly, so a pair anchored bottom left
// and bottom right needs no further arithmetic.
constexpr Vec2 kHalfButton{(kBodyWidth - kGap) / 2, kButtonHeight};
constexpr int kStars = 5;
/// For a card that opens while the message line has something to say.
constexpr Vec2 kBelowMessage{0, -84};

/// For a button whose controller replaces its click listeners, the sound among them.
Button& ClickOnPress(Button& button) {
    // Listening to `pressedChanged` keeps the sound out of the `clicked` list, so replacing the
    // click listeners cannot remove it. The event also fires on release, hence the test. Buttons
    // passed in are created with `silent = true`, which leaves this as their click sound.
    button.pressedChanged.Add(button, [&button](bool pressed) {
        if (pressed) PlayClick(button.GetWorld());
    });
    return button;
}

/// A large emoji on turning rays.
void AddEmblem(Node& parent, std::string_view emoji, const Spot& spot, Color rays) {
    // The emoji takes 60% of the spot and leaves the rest to the rays: a spot of 160 gives a
    // picture of 96.
    Node& emblem = AddGroup(parent, "Emblem", spot).GetNode();
    emblem.Add<Sunburst>().color = rays.WithAlpha(0.07f);
    AddPicture(emblem, EmojiSprite(emoji), {.size = spot.size * 0.6f});
}

// Rows stack downwards from the top of the body, counting from 0. With a height of 96 and a gap of
// 16, row 0 starts at 0 and row 1 at -112. A third row would also need a taller card, since the
// settings card has a fixed size.
Slider& AddVolumeRow(Node& body, int row, std::string control, std::string icon, std::string label, Color color) {
    constexpr float kHeight = 96;
    const Spot spot{Anchor::kTop, {0, -float(row) * (kHeight + kGap)}, {kBodyWidth, kHeight}};
    Node& well = AddPanel(body, spot, Style::kInset).GetNode();
    AddIcon(well, std::move(icon), {Anchor::kLeft, {20, 0}, Vec2(40)}, color);
    AddLabel(well, std::move(label), {Anchor::kLeft, {72, 0}, {120, 44}}, Style::kBodySize, kWhite, Anchor::kLeft);
    return AddSlider(well, std::move(control), {Anchor::kRight, {-20, 0}, {340, Style::kTouchTarget}}, color);
}

// The slider logic sits on the dialog's root and learns of its two sliders here. The root is also
// given to `GameManager`, whose `CloseSettings` answers the close button.
void AddSettingsPanel(GameScene& scene, Node& canvas, const Links& links) {
    const Dialog dialog = AddDialog(canvas, {.title = "Settings", .icon = "settings", .size = {kCardWidth, 496}});
    dialog.close->clicked.Add(scene.game, &GameManager::CloseSettings);
    AddPanelBanner(dialog.root);
    scene.game.settingsPanel = dialog.root;

    auto& audio = dialog.root.Add<SettingsAudioPanel>();
    audio.musicSlider = AddVolumeRow(dialog.body, 0, "music", "music_note", "Music", Palette::kTeal);
    audio.sfxSlider = AddVolumeRow(dialog.body, 1, "sfx", "volume_up", "Sounds", Palette::kAmber);

    // The pair of buttons stands 36 above the bottom of the body to leave a strip for the version
    // line.
    Button& policy = AddButton(dialog.body, {Anchor::kBottomLeft, {0, 36}, kHalfButton},
                               {.name = "privacy_policy", .label = "Privacy policy", .color = Style::kNeutral});
    // The lambda keeps its own `page`, because `links` is a local of `BuildPanels` and is gone by
    // the time somebody clicks. `audio` can be held by reference: it lives on the dialog and is
    // also the listener's owner.
    policy.clicked.Add(audio, [&audio, page = links.privacyPage] { audio.PrivacyPolicy(page); });
    WirePrivacyOptions(AddButton(dialog.body, {Anchor::kBottomRight, {0, 36}, kHalfButton},
                                 {.name = "privacy_options", .label = "Privacy options", .color = Style::kNeutral}));
    AddLabel(dialog.body, "Courier " + std::string(ApplicationVersion()), {Anchor::kBottom, {0, -12}, {kBodyWidth, 30}},
             Style::kSmallSize, Style::kMutedText);
}

// The price and the "not enough" line start empty, and the refuel and reward buttons get no click
// listener here. All four are handed to `BikeFuelUI`, so a new control on this card has to be
// handed over in the same way.
void AddFuelPanel(GameScene& scene, Node& canvas) {
    const Dialog dialog = AddDialog(canvas, {.title = "Out of fuel",
                                             .icon = "local_gas_station",
                                             .size = {kCardWidth, 456},
                                             .offset = kBelowMessage,
                                             .accent = Palette::kRed});
    BikeFuelUI& fuel = scene.fuel;
    dialog.close->clicked.Add(fuel, &BikeFuelUI::HideEmptyPanel);
    fuel.emptyPanel = dialog.root;

    Node& offer = AddPanel(dialog.body, {Anchor::kTop, {0, 0}, {kBodyWidth, 172}}, Style::kInset).GetNode();
    AddEmblem(offer, "⛽", {Anchor::kLeft, {4, 0}, Vec2(160)}, Palette::kAmber);
    AddLabel(offer, "Full tank", {Anchor::kTopLeft, {170, -22}, {150, 40}}, Style::kBodySize, Style::kMutedText,
             Anchor::kLeft);
    // The price starts at 204, just where the cell of the dollar sign ends (170 + 34), so the two
    // read as one amount.
    fuel.priceText = AddLabel(offer, "", {Anchor::kLeft, {204, -2}, {116, 64}}, 52, kWhite, Anchor::kLeft);
    AddLabel(offer, "$", {Anchor::kLeft, {170, -2}, {34, 64}}, 52, Palette::kAmber, Anchor::kLeft);
    fuel.notEnoughText = AddLabel(offer, "", {Anchor::kBottomLeft, {170, 10}, {360, 30}}, Style::kSmallSize,
                                  Color::Hex(0xFF8A75), Anchor::kLeft);
    fuel.buyButton = ClickOnPress(AddButton(
        offer, {Anchor::kRight, {-20, 6}, {196, kButtonHeight}},
        {.name = "fuel_buy", .label = "Refuel", .color = Palette::kTeal, .keys = {Key::Return}, .silent = true}));

    AddLabel(dialog.body, "Short of money? You can always deliver on foot.",
             {Anchor::kBottom, {0, kButtonHeight + 14}, {kBodyWidth, 32}}, Style::kSmallSize, Style::kMutedText);
    // The lambda captures the shop and looks up `coinPanel` at the click. Capturing the panel
    // itself would fail to find it, since `AddCoinPanel` runs after this function and sets it only
    // then.
    AddButton(dialog.body, {Anchor::kBottomLeft, {0, 0}, kHalfButton},
              {.name = "coins", .icon = "add_circle", .label = "Get money", .color = Palette::kBlue})
        .clicked.Add(scene.shop, [&shop = scene.shop] { SetActive(shop.coinPanel, true); });
    fuel.rewardButton = ClickOnPress(AddButton(
        dialog.body, {Anchor::kBottomRight, {0, 0}, kHalfButton},
        {.name = "fuel_reward", .icon = "card_giftcard", .label = "Reward", .color = Style::kNeutral, .silent = true}));
}

void AddCoinPanel(GameScene& scene, Node& canvas) {
    const Dialog dialog = AddDialog(canvas, {.title = "Need money?",
                                             .icon = "attach_money",
                                             .size = {540, 464},
                                             .offset = kBelowMessage,
                                             .accent = Palette::kAmber});
    // No controller is involved in closing this card. The capture binds the node itself and not
    // the local `dialog`, which ends with this function.
    dialog.close->clicked.Add(dialog.root, [&root = dialog.root] { root.SetActive(false); });
    scene.shop.coinPanel = dialog.root;

    AddEmblem(dialog.body, "💰", {Anchor::kTop, {0, 22}, Vec2(164)}, Palette::kAmber);
    // The amount is built from the constant in `CurrencyManager`, so the label follows when the
    // reward changes.
    AddLabel(dialog.body, "+" + std::to_string(CurrencyManager::kAdReward) + ".0 $",
             {Anchor::kTop, {0, -128}, {400, 64}}, 54, Palette::kAmber);
    AddLabel(dialog.body, "for watching a short ad", {Anchor::kTop, {0, -190}, {460, 36}}, Style::kBodySize,
             Style::kMutedText);
    AddButton(dialog.body, {Anchor::kBottom, {0, 0}, {340, kButtonHeight}},
              {.name = "reward",
               .icon = "play_circle_filled",
               .label = "Watch ad",
               .color = Palette::kTeal,
               .keys = {Key::Return}})
        .clicked.Add(scene.money, &CurrencyManager::ShowRewardForMoney);
}

/// The notes start outside the coin panel, which the reward closes before they fly.
MoneyFXLink& AddRewardNotes(GameScene& scene, Node& canvas) {
    // A group of one unit serves as a bare point to fly from. `defaultTargetTo` is read once,
    // here, so it must be set before the panels are built. The link goes both to `CurrencyManager`
    // and, as the return value, to the shop panel.
    UiRect& origin = AddGroup(canvas, "Reward notes", {.size = Vec2(1)});
    auto& link = origin.GetNode().Add<MoneyFXLink>();
    link.spawnFrom = origin;
    link.targetTo = scene.money.defaultTargetTo;
    link.burstCount = 14;
    scene.money.bikeCoinPanelFx = link;
    scene.money.bikeSelectionManager = scene.shop;
    return link;
}

// Each star is a silent button with an outline and a filled star laid over it. The controller
// receives filled stars and buttons in the same order, so index 0 in both lists is the one-star
// rating. The two lists must stay in step.
void AddStars(Node& body, ReviewPanelController& review) {
    constexpr float kSize = 100;
    Node& row = AddPanel(body, {Anchor::kCenter, {0, 8}, {kBodyWidth, kSize + 2 * kGap}}, Style::kInset).GetNode();
    for (int star = 1; star <= kStars; ++star) {
        // Centres the row on its middle star: with five stars the factor is `star - 3`, and the
        // step is 104, so the centres lie at -208, -104, 0, 104 and 208.
        const Spot spot{Anchor::kCenter, {(float(star) - (kStars + 1) / 2.0f) * (kSize + 4), 0}, Vec2(kSize)};
        Button& button =
            AddButton(row, spot, {.name = "star_" + std::to_string(star), .color = kClear, .silent = true});
        // Relies on `AddButton` having given the button a `ButtonLook`, as the result is used
        // without a test.
        Node& face = button.GetNode().Get<ButtonLook>()->body->GetNode();
        AddIcon(face, "star_border", {}, Palette::kAmber);
        review.filledStars.emplace_back(AddIcon(face, "star", {}, Palette::kAmber).GetNode());
        review.starButtons.emplace_back(ClickOnPress(button));
    }
}

// Drives the card with one number, where 0 is hidden and 1 is in place. The state names and the
// closing time are read from `review` now, so later changes to them would not reach the animator.
Animator& AddReviewAnimator(const Dialog& dialog, const ReviewPanelController& review) {
    constexpr float kRise = 60;
    auto& animator = dialog.root.Add<Animator>();
    animator.restPose = {1};
    animator.AddTween(review.panelInStateName, 0, 1, 0.25f);
    // The stars that were given stay in view for a moment before the card goes.
    animator.AddTween(review.panelOutStateName, 3, 0, review.panelOutDuration);
    // Clamping is what makes the 3 in the closing tween a delay: the card stays opaque and still
    // while the value falls from 3 to 1, and fades from there. Height follows the same number: at
    // 0 the card sits at -84 - 60 = -144, at 1 it rests at -84.
    animator.apply = [&group = dialog.root.Add<CanvasGroup>(), &card = *dialog.card.Get<UiRect>()](const Pose& pose) {
        group.alpha = Clamp01(pose[0]);
        card.position.y = kBelowMessage.y + (group.alpha - 1) * kRise;
    };
    return animator;
}

void AddReviewPanel(GameScene& scene, Node& canvas, const Links& links) {
    const Dialog dialog = AddDialog(canvas, {.title = "Enjoying Courier?",
                                             .icon = "favorite",
                                             .size = {kCardWidth, 452},
                                             .offset = kBelowMessage,
                                             .accent = Palette::kRed});
    // The controller has a node of its own, so switching the dialog's root off does not switch the
    // controller off with it.
    auto& review = scene.world.CreateNode("Review prompt").Add<ReviewPanelController>();
    review.reviewPanel = dialog.root;
    review.storeUrl = links.store;
    review.animator = AddReviewAnimator(dialog, review);

    AddLabel(dialog.body, "Tap a star to rate the game.", {Anchor::kTop, {0, -10}, {kBodyWidth, 44}}, Style::kBodySize,
             Style::kMutedText);
    AddStars(dialog.body, review);
    Button& later =
        AddButton(dialog.body, {Anchor::kBottom, {0, 0}, kHalfButton}, {.label = "Not now", .color = Style::kNeutral});
    for (Button* wayOut : {dialog.close, &later}) wayOut->clicked.Add(review, &ReviewPanelController::HidePanel);
}

}  // namespace

void BuildPanels(GameScene& scene) {
    const Links links = LoadLinks();
    Node& canvas = AddCanvas(scene.world, "Panels", CanvasOrder::kPanels);
    AddFuelPanel(scene, canvas);
    AddSettingsPanel(scene, canvas, links);
    // The notes are built as an argument, so the link exists before the shop panel that receives
    // it.
    AddShopPanel(scene, canvas, AddRewardNotes(scene, canvas));
    AddUnlockedPanel(scene, canvas);
    AddCoinPanel(scene, canvas);
    AddReviewPanel(scene, canvas, links);
}

}  // namespace courier
