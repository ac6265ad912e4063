/*
 * Builds the title screen's interface on one canvas and wires it to the SplashScreen component on
 * that canvas. BuildTitleScreen adds the splash first, because the panel builders store their
 * nodes, the percentage text and the progress fill in it, and bind the buttons to its handlers.
 * The privacy card and the loading panel take the same spot at the bottom of the column and both
 * start hidden, so the splash holds references to both and neither is seen until it is activated.
 */
#include "scenes/startup/TitleScreen.h"

#include "game/flow/SplashScreen.h"
#include "game/services/NotificationPermissionRequester.h"
#include "platform/Application.h"
#include "scenes/game/GameScene.h"
#include "scenes/startup/AdLayer.h"
#include "scenes/startup/AdPlacements.h"
#include "scenes/ui/PopIn.h"
#include "scenes/ui/Widgets.h"

namespace courier {
namespace {

constexpr Color kCream = Color::Hex(0xFFF6E5);
// The column, the privacy card and the loading panel share this width. The card's contents are 476
// wide, which leaves 32 on both sides, so they have to change along with it.
constexpr float kColumnWidth = 540;

/// Streaks that trail the logo, as (left, height, length).
constexpr Vec3 kSpeedLines[] = {{-30, 40, 74}, {-52, 0, 88}, {-22, -40, 58}};

// Layers go in from back to front: a soft dark shadow, a cream panel that reaches 8 beyond the
// logo as its rim, the red face, then the streaks and the lettering.
void AddLogo(Node& column) {
    Node& logo = AddGroup(column, "Logo", {Anchor::kTop, {14, -14}, {500, 156}}).GetNode();
    logo.SetLocalRotation(AngleAxis(3, kForward));
    logo.Add<PopIn>().seconds = 0.5f;

    AddPanel(logo, {Anchor::kCenter, {0, -14}, {530, 180}}, kBlack.WithAlpha(0.3f), 56).softness = 30;
    AddPanel(logo, Spot::Filling(Vec2(-8)), kCream, 48);
    AddPanel(logo, Spot::Filling(), Palette::kRed, 40).bottomShade = 0.84f;
    for (const Vec3& line : kSpeedLines) {
        AddPanel(logo, {Anchor::kLeft, {line.x, line.y}, {line.z, 15}}, Palette::kAmber, Style::kPill);
    }
    // The same word twice: the dark copy goes in first and sits 2 to the right of the cream one
    // and 7 below it, which gives the letters their depth.
    AddLabel(logo, "Courier", {Anchor::kCenter, {20, 2}, {440, 156}}, 116, Palette::kRed.Shaded(0.55f));
    AddLabel(logo, "Courier", {Anchor::kCenter, {18, 9}, {440, 156}}, 116);

    Node& ribbon =
        AddPanel(logo, {Anchor::kBottomRight, {-30, -34}, {330, 48}}, Palette::kAmber, Style::kPill).GetNode();
    AddLabel(ribbon, "Hot food. Two wheels.", Spot::Filling({16, 4}), 26, Palette::kPanel);
}

void AddPrivacyPanel(Node& column, SplashScreen& splash, const Links& links) {
    Node& card = AddCard(column, {Anchor::kBottom, {0, 0}, {kColumnWidth, 388}}).GetNode();
    card.Add<PopIn>();
    card.SetActive(false);
    splash.privacyPanel = card;

    AddLabel(card, "Before you ride", {Anchor::kTop, {0, -22}, {476, 48}}, 34, kWhite, Anchor::kLeft);
    AddLabel(card,
             "Courier keeps your progress and play statistics on this device, and shows some ads. Please accept the "
             "privacy policy to play.",
             {Anchor::kTop, {0, -76}, {476, 92}}, Style::kSmallSize, Style::kMutedText, Anchor::kTopLeft);

    Button& read = AddButton(
        card, {Anchor::kBottom, {0, 126}, {476, Style::kTouchTarget}},
        {.name = "privacy_link", .icon = "open_in_new", .label = "Read the privacy policy", .color = Style::kInset});
    // The handler keeps its own copy of the address value, since the click comes long after this
    // function and its `links` parameter are gone.
    read.clicked.Add(splash, [&splash, url = links.privacyPage] { splash.OpenPrivacyPolicyURL(url); });

    // Two buttons of 232 and the margins of 32 leave a gap of 12 in the middle: this one ends at
    // 264 and the next begins at 276.
    Button& decline = AddButton(card, {Anchor::kBottomLeft, {32, 26}, {232, Style::kTouchTarget}},
                                {.name = "privacy_decline",
                                 .icon = "close",
                                 .label = "Quit",
                                 .color = Style::kNeutral,
                                 .keys = {Key::Backspace}});
    decline.clicked.Add(splash, &SplashScreen::OnDeclinePrivacy);

    Button& accept = AddButton(
        card, {Anchor::kBottomRight, {-32, 26}, {232, Style::kTouchTarget}},
        {.name = "privacy_accept", .icon = "check", .label = "Accept", .color = Palette::kTeal, .keys = {Key::Return}});
    accept.clicked.Add(splash, &SplashScreen::OnAcceptPrivacy);
    // A second handler on the same click. The requester sits on the splash screen's node, not on
    // the card, so hiding the card does not deactivate it.
    accept.clicked.Add(splash.GetNode().Add<NotificationPermissionRequester>(),
                       &NotificationPermissionRequester::RequestNotificationsPermissionIfNeeded);
}

void AddLoadingPanel(Node& column, SplashScreen& splash) {
    Node& panel =
        AddPanel(column, {Anchor::kBottom, {0, 0}, {kColumnWidth, 112}}, Style::kGlass.WithAlpha(0.88f)).GetNode();
    panel.SetActive(false);
    splash.loadingPanel = panel;

    AddLabel(panel, "Warming up the engine…", {Anchor::kTopLeft, {28, -16}, {380, 40}}, 26, kWhite, Anchor::kLeft);
    splash.percentText =
        AddLabel(panel, "0%", {Anchor::kTopRight, {-28, -16}, {100, 40}}, 26, Palette::kAmber, Anchor::kRight);
    // 540 - 56 = 484, which leaves 28 on both sides, in line with the two labels above.
    splash.fillImage = AddProgressBar(panel, {Anchor::kBottom, {0, 24}, {kColumnWidth - 56, 22}}, Palette::kAmber);

    // Here it wakes only when the privacy policy has been accepted, so the player gets one question at a time.
    AddConsent(panel, nullptr);
}

}  // namespace

void BuildTitleScreen(World& world, const Links& links) {
    Node& canvas = AddCanvas(world, "Title", CanvasOrder::kHud);
    auto& splash = canvas.Add<SplashScreen>();
    splash.loadNextScene = true;
    splash.nextSceneName = kGameSceneName;

    // The left half of the screen: the courier rides in the right.
    UiRect& column = AddGroup(canvas, "Column", {Anchor::kCenter, {0, 0}, {kColumnWidth, -88}});
    // Equal x anchors keep the column's width fixed and centre it at 26% of the canvas, while the
    // y anchors stretch it over the full height, less the 88 given above. On a canvas 1920 wide it
    // is centred at about 499 and runs from 229 to 769.
    column.anchorMin = {0.26f, 0};
    column.anchorMax = {0.26f, 1};
    AddLogo(column.GetNode());
    AddPrivacyPanel(column.GetNode(), splash, links);
    AddLoadingPanel(column.GetNode(), splash);
    // A child of the canvas and not of the column, so that it lands in the corner of the whole
    // screen.
    AddLabel(canvas, "v" + world.Use<Application>().version, {Anchor::kBottomRight, {-20, 12}, {200, 28}}, 18,
             kWhite.WithAlpha(0.7f), Anchor::kRight);
}

}  // namespace courier
