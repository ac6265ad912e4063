/*
 * Builds the bike shop and the panel that announces an unlocked bike. The shop has one row per
 * entry of the BikeSelectionManager's list, and each row's BikeShopItemUI gets the entry's index,
 * the button's three faces and the button's clicks. Rows are made once, so the list has to be
 * filled before AddShopPanel runs. The finished panels are handed to the GameManager and the
 * BikeSelectionManager, and while the shop is shown, reward notes are aimed at its own balance.
 */
#include "scenes/game/ShopPanel.h"

#include "engine/ui/BitmapPainter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiRect.h"
#include "game/bike/SimpleBikeController.h"
#include "game/economy/BikeSelectionManager.h"
#include "game/economy/BikeShopItemUI.h"
#include "game/economy/BikeUnlockedPanel.h"
#include "game/economy/CurrencyTextBinder.h"
#include "game/economy/MoneyFXLink.h"
#include "game/economy/ScrollResetOnEnable.h"
#include "game/economy/UIParticlePlayUnscaled.h"
#include "game/flow/GameManager.h"
#include "scenes/startup/AdPlacements.h"
#include "scenes/ui/ButtonLook.h"
#include "scenes/ui/Dialog.h"
#include "scenes/ui/PopIn.h"
#include "scenes/ui/ShowWatcher.h"
#include "scenes/ui/Sunburst.h"
#include "scenes/ui/Widgets.h"

namespace courier {

namespace {

constexpr Vec2 kCardSize{820, 600};
/// Far enough left to clear the banner on the narrowest screen.
constexpr float kCardShift = (Canvas::kReferenceSize.x - kCardSize.x) / 2 - kPanelBannerRoom.x;
constexpr Vec2 kRowSize{kCardSize.x - 2 * Dialog::kPadding, 126};
constexpr float kRowGap = 12;
// The picture's backdrop ends at 10 + 198 = 208, which leaves 18 units before the text.
constexpr float kTextLeft = 226;
constexpr Vec2 kButtonSize{188, 92};
constexpr Color kBackdrop = Color::Hex(0xDDE8F2);

/// The three looks of a row's button.
struct Faces {
    Sprite buy, equip, equipped;
};

/// `caption` is in canvas units from the button's top left.
Sprite PaintFace(Color color, Color ink, std::string_view label, const Rect& caption) {
    // The face is painted at three times its size in canvas units, 564 by 276 pixels, so that it
    // stays crisp when the canvas is scaled up. Everything measured in units is multiplied by
    // this.
    constexpr float kSharpness = 3, kLip = 6;
    const Vec2 size = kButtonSize * kSharpness;
    BitmapPainter painter(int(size.x), int(size.y));
    // The darker shape has the full height and the lighter one over it stops 6 units short, which
    // leaves a lip along the bottom.
    painter.RoundedRect({Vec2(0), size}, Style::kCornerRadius * kSharpness, color.Shaded(0.72f));
    painter.RoundedRect({Vec2(0), size - Vec2(0, kLip * kSharpness)}, Style::kCornerRadius * kSharpness, color);
    painter.Label(label, {caption.min * kSharpness, caption.max * kSharpness}, ink);
    return painter.Finish();
}

Faces PaintFaces() {
    // Equip and Equipped are centred at 43, the middle of the 86 units above the lip. BUY ends at
    // 36, exactly where the price label begins: 92 - 14 - 42 = 36.
    constexpr Rect kMiddle{{14, 25}, {kButtonSize.x - 14, 61}}, kAbovePrice{{14, 10}, {kButtonSize.x - 14, 36}};
    return {.buy = PaintFace(Palette::kAmber, Palette::kPanel, "BUY", kAbovePrice),
            .equip = PaintFace(Palette::kTeal, kWhite, "Equip", kMiddle),
            .equipped = PaintFace(Color::Hex(0x1B212C), Style::kMutedText, "Equipped", kMiddle)};
}

/// A bar that compares one figure of this bike with the best in the catalogue.
void AddRating(Node& row, float y, std::string label, Color color, const std::vector<BikeData>& bikes, size_t index,
               float BikeTuning::*figure) {
    // Starting at 1 keeps the division below valid when every figure is 0. With a best of 40, a
    // bike with 30 fills 0.75 of its bar.
    float best = 1;
    for (const BikeData& other : bikes) best = std::max(best, (*other.bike).*figure);
    AddLabel(row, std::move(label), {Anchor::kLeft, {kTextLeft, y}, {76, 28}}, 20, Style::kMutedText, Anchor::kLeft);
    AddProgressBar(row, {Anchor::kLeft, {kTextLeft + 78, y}, {216, 12}}, color).fillAmount =
        (*bikes[index].bike).*figure / best;
}

void AddRow(Node& list, BikeSelectionManager& shop, size_t index, const Faces& faces) {
    // The index ties the row to its bike, both here and in the item below, so the order of
    // `shop.bikes` must not change once the rows exist.
    const BikeData& bike = shop.bikes[index];
    Node& row =
        AddPanel(list, {Anchor::kTop, {0, -float(index) * (kRowSize.y + kRowGap)}, kRowSize}, Style::kInset).GetNode();
    Image& backdrop = AddPanel(row, {Anchor::kLeft, {10, 0}, {198, kRowSize.y - 20}}, kBackdrop, 14);
    backdrop.bottomShade = 0.8f;
    AddPicture(backdrop.GetNode(), bike.icon, Spot::Filling(Vec2(4)));
    AddLabel(row, bike.displayName, {Anchor::kLeft, {kTextLeft, 32}, {200, 44}}, 32, kWhite, Anchor::kLeft);
    AddRating(row, -9, "Speed", Palette::kTeal, shop.bikes, index, &BikeTuning::maxSpeed);
    AddRating(row, -36, "Pull", Palette::kAmber, shop.bikes, index, &BikeTuning::motorTorque);

    Button& button =
        AddButton(row, {Anchor::kRight, {-20, 0}, kButtonSize},
                  {.name = "shop_" + std::to_string(index), .color = kClear, .cornerRadius = Style::kCornerRadius});
    const ButtonLook& look = *button.GetNode().Get<ButtonLook>();
    // The button is made with a clear colour because its look comes from the painted sprites.
    // White leaves their colours as they are.
    look.face->color = kWhite;

    auto& item = row.Add<BikeShopItemUI>();
    item.manager = shop;
    item.bikeIndex = int(index);
    item.mainButton = button;
    item.buttonImage = look.face;
    item.spriteBuy = faces.buy;
    item.spriteEquip = faces.equip;
    item.spriteEquipped = faces.equipped;
    // The price belongs to the button's body and not to the row, so it moves with the body.
    item.priceText =
        AddLabel(look.body->GetNode(), "", {Anchor::kBottom, {0, 14}, {kButtonSize.x - 20, 42}}, 34, Palette::kPanel);
    // The label starts where the name's 200 units end and finishes at 520, in line with the right
    // end of the rating bars: 226 + 78 + 216.
    item.ccText = AddLabel(row, "", {Anchor::kLeft, {kTextLeft + 200, 30}, {94, 32}}, Style::kSmallSize,
                           Style::kMutedText, Anchor::kRight);
    button.clicked.Add(item, &BikeShopItemUI::OnMainButtonClicked);
}

void AddList(Node& body, BikeSelectionManager& shop) {
    const float height = kCardSize.y - Dialog::kHeaderHeight - Dialog::kPadding;
    // The content is as high as its rows and the gaps between them, without a gap after the last:
    // five bikes need 5 * 138 - 12 = 678 units.
    ScrollView& list = AddScrollView(body, {Anchor::kTop, {0, 0}, {kRowSize.x, height}},
                                     float(shop.bikes.size()) * (kRowSize.y + kRowGap) - kRowGap);
    list.GetNode().Add<ScrollResetOnEnable>();
    // The faces are painted once and shared, so a longer list adds no bitmaps of this kind.
    const Faces faces = PaintFaces();
    for (size_t index = 0; index < shop.bikes.size(); ++index) AddRow(list.content->GetNode(), shop, index, faces);
}

/// A pill with the player's money. Gives the place that notes fly to.
UiRect& AddBalance(Node& parent, const Spot& spot) {
    Node& pill = AddPanel(parent, spot, kBlack.WithAlpha(0.28f), Style::kPill).GetNode();
    // In a pill 224 wide the label spans 66 to 204, and the picture ends at 60, so a long sum has
    // 138 units before it meets the note.
    AddLabel(pill, "", {Anchor::kRight, {-20, 0}, {spot.size.x - 86, spot.size.y}}).GetNode().Add<CurrencyTextBinder>();
    return AddPicture(pill, EmojiSprite("💵"), {Anchor::kLeft, {16, 0}, Vec2(44)}).GetRect();
}

void AddConfetti(Node& parent) {
    // The group is a single unit in size: it serves as the point that the confetti bursts from, a
    // little above the centre.
    Node& node = AddGroup(parent, "Confetti", {Anchor::kCenter, {0, 60}, Vec2(1)}).GetNode();
    auto& confetti = node.Add<UiParticles>();
    confetti.colors = {Palette::kRed, Palette::kTeal, Palette::kAmber, Palette::kBlue, kWhite};
    confetti.count = 140;
    confetti.speed = 1400;
    confetti.spread = 110;
    node.Add<UIParticlePlayUnscaled>().particle = confetti;
}

}  // namespace

void AddShopPanel(GameScene& scene, Node& canvas, MoneyFXLink& rewardNotes) {
    const Dialog dialog = AddDialog(canvas, {.title = "Bike shop",
                                             .icon = "motorcycle",
                                             .size = kCardSize,
                                             .offset = {kCardShift, 0},
                                             .accent = Palette::kRed});
    dialog.close->clicked.Add(scene.game, &GameManager::CloseBikeSelection);
    AddPanelBanner(dialog.root);
    scene.game.bikeSelectionPanel = dialog.root;

    const Ref<UiRect> inShop = AddBalance(dialog.card, {Anchor::kTopRight, {-116, -22}, {224, 60}});
    // `onScreen` is read once, here, so `rewardNotes.targetTo` must already hold its usual target
    // when this function runs. Showing the shop swaps in the balance's picture, and hiding it puts
    // the saved target back.
    dialog.root.Add<ShowWatcher>().shownChanged.Add(
        rewardNotes, [&rewardNotes, inShop, onScreen = rewardNotes.targetTo](bool shown) {
            rewardNotes.targetTo = shown ? inShop : onScreen;
        });
    AddList(dialog.body, scene.shop);
}

void AddUnlockedPanel(GameScene& scene, Node& canvas) {
    Node& root = AddDimmer(canvas, "Bike unlocked");
    // The rays come before the card, so they lie behind it and show around its edges.
    AddGroup(root, "Rays", {.size = Vec2(1500)}).GetNode().Add<Sunburst>().color = Palette::kAmber.WithAlpha(0.06f);
    Node& card = AddCard(root, {.size = {560, 600}}).GetNode();
    card.Add<PopIn>().startScale = 0.5f;
    AddLabel(card, "New bike unlocked!", {Anchor::kTop, {0, -24}, {500, 56}}, Style::kTitleSize, Palette::kAmber);
    Image& backdrop = AddPanel(card, {Anchor::kTop, {0, -96}, {496, 264}}, kBackdrop);
    backdrop.bottomShade = 0.8f;

    auto& panel = root.Add<BikeUnlockedPanel>();
    // The picture and both texts start empty; the panel holds them so that they can be filled for
    // the bike in question.
    panel.bikeImage = AddPicture(backdrop.GetNode(), nullptr, Spot::Filling(Vec2(8)));
    panel.nameText = AddLabel(card, "", {Anchor::kTop, {0, -372}, {500, 54}}, 44);
    panel.ccText = AddLabel(card, "", {Anchor::kTop, {0, -426}, {500, 36}}, Style::kBodySize, Style::kMutedText);
    panel.continueButton =
        AddButton(card, {Anchor::kBottom, {0, Dialog::kPadding}, {300, Style::kTouchTarget}},
                  {.name = "close", .label = "Continue", .color = Palette::kTeal, .keys = {Key::Return, Key::Escape}});
    // Added after the card, so that the confetti falls in front of it.
    AddConfetti(root);
    scene.shop.unlockedPanel = panel;
}

}  // namespace courier
