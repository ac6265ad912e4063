/*
 * Builds the delivery app on a phone's glass and leaves its changing parts in the BikePhoneRig,
 * which also receives the taps. BuildPhoneScreen adds the pieces from back to front: page, header,
 * dish card, timers, answer buttons, task status, and last the waiting page. The two timers share
 * one place, and the task status overlaps the answer buttons, so the rig has to show the offer's
 * parts and the trip's parts by turns.
 */
#include "scenes/game/PhoneScreen.h"

#include "engine/ui/BitmapPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/delivery/BikePhoneRig.h"
#include "game/delivery/OrderTexts.h"
#include "scenes/game/DishCatalogue.h"
#include "scenes/ui/ButtonLook.h"
#include "scenes/ui/Widgets.h"

namespace courier {
namespace {

constexpr float kWidth = 360;  // Canvas units; the height follows from the glass.
constexpr float kMargin = 16;
constexpr float kInnerWidth = kWidth - 2 * kMargin;
constexpr float kHeaderHeight = 64;
constexpr float kButtonHeight = 104;

constexpr Color kPaper = Color::Hex(0xF3EDE0);
constexpr Color kPlate = Color::Hex(0xA9DCD5);
constexpr Color kTrack = Color::Hex(0xDDD6C6);
constexpr Color kInk = Palette::kPanel;
constexpr Color kAccept = Color::Hex(0x1FAF6E);

Spot FromTop(float distance, Vec2 size) {
    return {Anchor::kTop, {0, -distance}, size};
}

Spot FromBottom(float distance, Vec2 size) {
    return {Anchor::kBottom, {0, distance}, size};
}

/// Lets the offer be answered only on the raised phone. In its holder the buttons are too small to hit on purpose, so
/// there every tap raises the phone, which is also the step that the tutorial waits for.
class RaisedPhoneGate : public Component {
public:
    RaisedPhoneGate(BikePhoneRig& rig, CanvasGroup& buttons) : rig_(rig), buttons_(buttons) {}

private:
    // Both flags follow the phone on every late frame. With blocksTouches off, a tap passes
    // through the buttons to the page behind them, whose click raises the phone.
    void OnLateFrame() override { buttons_->blocksTouches = buttons_->interactable = rig_->IsPhoneClose(); }

    Ref<BikePhoneRig> rig_;
    Ref<CanvasGroup> buttons_;
};

Node& AddGlass(Node& screen, Vec2 sizeInMetres, BikePhoneRig& rig) {
    // The width is fixed in units and the scale follows from it. Glass of 0.072 by 0.144 metres
    // gives 0.0002 metres per unit and a canvas of 360 by 720.
    const float metresPerUnit = sizeInMetres.x / kWidth;
    Node& glass = screen.CreateChild("Delivery App");
    glass.SetLocalScale(Vec3(metresPerUnit));
    glass.Add<UiRect>().size = sizeInMetres / metresPerUnit;
    glass.Add<Canvas>().onSurface = true;

    Image& page = AddPanel(glass, Spot::Filling(), kPaper);
    // The page is itself a button behind the rest, so a tap that no other control takes still
    // reaches the rig.
    page.catchesTouches = true;
    page.GetNode().Add<Button>().clicked.Add(rig, &BikePhoneRig::OnPhonePanelTapped);
    return glass;
}

void AddHeader(Node& app) {
    Node& header = AddPanel(app, FromTop(0, {kWidth, kHeaderHeight}), Palette::kTeal).GetNode();
    // A strip with corner radius 0 over the lower half squares off the header's bottom corners and
    // leaves the top ones round.
    AddPanel(header, FromBottom(0, {kWidth, kHeaderHeight / 2}), Palette::kTeal, 0);
    AddIcon(header, "delivery_dining", {Anchor::kLeft, {kMargin, 0}, {44, 44}});
    AddLabel(header, "Courier", {Anchor::kLeft, {68, 0}, {160, 48}}, 32, kWhite, Anchor::kLeft);
    AddIcon(header, "wifi", {Anchor::kRight, {-46, 0}, {26, 26}});
    AddIcon(header, "battery_full", {Anchor::kRight, {-kMargin, 0}, {26, 26}});
}

void AddStars(Node& card, BikePhoneRig& rig) {
    constexpr float kPitch = 36;
    const Sprite star = SymbolSprite("star");
    for (int i = 0; i < kMostStars; ++i) {
        // Boxes of 40 units on a pitch of 36 overlap slightly. The fifth ends at 16 + 144 + 40 =
        // 200, just short of the price, which starts at 328 - 20 - 104 = 204.
        const Spot spot{Anchor::kBottomLeft, {kMargin + kPitch * float(i), 22}, Vec2(kPitch + 4)};
        // A pale star lies under each amber one, so a star that is not earned still shows its
        // place when the amber one is hidden.
        AddPicture(card, star, spot).color = kTrack;
        Image& earned = AddPicture(card, star, spot);
        earned.color = Palette::kAmber;
        rig.ratingStars.emplace_back(earned);
    }
}

/// The dish stays on view from the offer to the end of its trip.
void AddDishCard(Node& app, BikePhoneRig& rig) {
    // The card ends 64 + 16 + 362 = 442 units below the top, and the timer reaches 168 + 54 = 222
    // above the bottom. Glass less than 664 units high would make them overlap.
    Node& card = AddPanel(app, FromTop(kHeaderHeight + kMargin, {kInnerWidth, 362}), kWhite).GetNode();
    Node& plate = AddPanel(card, FromTop(kMargin, Vec2(210)), kPlate, Style::kPill).GetNode();
    rig.orderImage = AddPicture(plate, BitmapPainter(1, 1).Finish(), Spot::Filling(Vec2(28)));
    rig.foodNameText = AddLabel(card, "", FromTop(234, {kInnerWidth - kMargin, 50}), 36, kInk);
    rig.priceText =
        AddLabel(card, "", {Anchor::kBottomRight, {-20, 12}, {104, 60}}, 48, Palette::kTeal, Anchor::kRight);
    AddStars(card, rig);
}

/// A clock and its reading, on a pill.
std::pair<Image*, Text*> AddTimer(Node& app, Color color) {
    Image& pill = AddPanel(app, FromBottom(168, {190, 54}), color, Style::kPill);
    AddIcon(pill.GetNode(), "timer", {Anchor::kLeft, {kMargin, 0}, Vec2(34)});
    return {&pill, &AddLabel(pill.GetNode(), "", {Anchor::kLeft, {62, 0}, {120, 50}}, 38, kWhite, Anchor::kLeft)};
}

void AddOfferButtons(Node& app, BikePhoneRig& rig) {
    Node& row = AddGroup(app, "Answer", FromBottom(kMargin, {kInnerWidth, kButtonHeight})).GetNode();
    // The CanvasGroup is added while the arguments are evaluated, so it exists before the gate
    // that drives it.
    row.Add<RaisedPhoneGate>(rig, row.Add<CanvasGroup>());

    rig.declineButton = AddButton(row, {Anchor::kLeft, {}, Vec2(kButtonHeight)},
                                  {.name = "decline",
                                   .icon = "close",
                                   .color = Palette::kRed,
                                   .keys = {Key::Backspace},
                                   .cornerRadius = Style::kCornerRadius});
    // Accept takes what the square decline button leaves: 328 - 104 - 12 = 212 units, with the 12
    // as the gap between them.
    rig.acceptButton = AddButton(row, {Anchor::kRight, {}, {kInnerWidth - kButtonHeight - 12, kButtonHeight}},
                                 {.name = "accept",
                                  .label = "Accept",
                                  .color = kAccept,
                                  .keys = {Key::Return},
                                  .silent = true,  // Accepting has a sound of its own.
                                  .cornerRadius = Style::kCornerRadius});
    rig.acceptButton->GetNode().Get<ButtonLook>()->label->fontSize = Style::kTitleSize;
    rig.declineButton->clicked.Add(rig, &BikePhoneRig::OnDeclineOrderPressed);
    rig.acceptButton->clicked.Add(rig, &BikePhoneRig::OnAcceptOrderPressed);
}

void AddTaskStatus(Node& app, BikePhoneRig& rig) {
    Text& status =
        AddLabel(app, "", {Anchor::kBottomRight, {-kMargin, kMargin}, {220, kButtonHeight}}, 36, kInk, Anchor::kLeft);
    // The badge is a child of the text, so it is shown and hidden with it. It starts 104 units to
    // the left and is 88 wide, which leaves a gap of 16.
    Image& badge = AddPanel(status.GetNode(), {Anchor::kLeft, {-104, 0}, Vec2(88)}, kAccept, Style::kPill);
    AddIcon(badge.GetNode(), "navigation", Spot::Filling(Vec2(18)));
    rig.taskStatusText = status;
}

/// Covers everything below the header.
void AddWaitingPage(Node& app, BikePhoneRig& rig) {
    Image& page = AddPanel(app, Spot::Filling(), kPaper);
    // On a filling rectangle the size is relative to the parent: -64 makes the page that much
    // shorter. Moving its centre down by half of that puts the whole gap at the top, where the
    // header is.
    page.GetRect().size.y = -kHeaderHeight;
    page.GetRect().position.y = -kHeaderHeight / 2;

    const Vec2 middle{0, 70};
    // Two faint discs make a halo. Where the smaller covers the larger, the tint builds up from
    // 0.13 to about 0.24.
    for (float size : {290, 225}) {
        AddPanel(page.GetNode(), {Anchor::kCenter, middle, Vec2(size)}, Palette::kTeal.WithAlpha(0.13f), Style::kPill);
    }
    Image& disc = AddPanel(page.GetNode(), {Anchor::kCenter, middle, Vec2(160)}, Palette::kTeal, Style::kPill);
    AddIcon(disc.GetNode(), "restaurant", Spot::Filling(Vec2(34)));

    rig.waitingForOrdersTextBg = page;
    rig.waitingForOrdersText = AddLabel(page.GetNode(), OrderTexts::kWaiting, FromBottom(60, {280, 120}), 42, kInk);
}

}  // namespace

void BuildPhoneScreen(Node& screen, Vec2 sizeInMetres, BikePhoneRig& rig) {
    Node& app = AddGlass(screen, sizeInMetres, rig);
    AddHeader(app);
    AddDishCard(app, rig);
    std::tie(rig.timerTextBg, rig.timerText) = AddTimer(app, Palette::kRed);
    std::tie(rig.taskTimerTextBg, rig.taskTimerText) = AddTimer(app, kInk);
    // The bar fills the gap between the buttons, which end at 120, and the timer pill, which
    // starts at 168: it spans 138 to 154.
    rig.timerFillImage = AddProgressBar(app, FromBottom(138, {kInnerWidth, 16}), Palette::kAmber);
    // The fill's parent is the bar's track. This relies on AddProgressBar putting the fill
    // directly under the track's image.
    rig.timerFillImage->GetNode().Parent()->Get<Image>()->color = kTrack;
    AddOfferButtons(app, rig);
    AddTaskStatus(app, rig);
    AddWaitingPage(app, rig);

    // The phone starts with neither an offer nor a trip on view. These calls stay at the end,
    // because the rig's view fields have to be set before it is asked to hide them.
    rig.ShowOfferButtons(false);
    rig.ShowTaskUI(false);
}

}  // namespace courier
