// The top corners of the screen: the minimap on the left; money, fuel and the menu buttons on the right.

#include "engine/minimap/Minimap.h"
#include "game/bike/BikeFuelUI.h"
#include "game/delivery/OrderPhoneManager.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/CurrencyTextBinder.h"
#include "game/flow/FirstTimeTutorial.h"
#include "game/flow/GameManager.h"
#include "scenes/game/hud/Hud.h"
#include "scenes/town/Town.h"
#include "scenes/ui/PopIn.h"

namespace courier::Hud {

namespace {

constexpr float kMinimapSize = 196, kMinimapRim = 6;
constexpr float kMenuInset = 8;
constexpr Vec2 kReadoutSize{196, 40};
constexpr float kReadoutGap = 6;

/// Columns count from the right and rows from the top.
Button& AddMenuButton(Node& parent, int column, int row, const char* name, const char* icon, Key key) {
    // Offsets run left and down from the top right corner, hence the minus. Column 1, row 1 lies
    // one touch target further left and one touch target plus 4 further down than column 0, row 0.
    // The inset comes off the margin because the button's face is drawn that much inside its touch
    // area.
    const Vec2 offset =
        -(Vec2(column, row) * Vec2(Style::kTouchTarget, Style::kTouchTarget + 4) + kMargin - kMenuInset);
    return AddButton(parent, {Anchor::kTopRight, offset, Vec2(Style::kTouchTarget)},
                     {.name = name, .icon = icon, .keys = {key}, .inset = kMenuInset});
}

/// A pill beside the menu buttons, with an icon on a coloured disc at its left end.
Node& AddReadout(Node& parent, int row, const char* icon, Color color) {
    // Leaves room for two columns of menu buttons on the right. Row 1 starts 40 + 6 = 46 units
    // below row 0.
    const Vec2 offset{-2 * Style::kTouchTarget - kMargin, -kMargin - float(row) * (kReadoutSize.y + kReadoutGap)};
    Node& pill = AddPanel(parent, {Anchor::kTopRight, offset, kReadoutSize}, Style::kGlass, Style::kPill).GetNode();
    // The disc is 40 - 6 = 34 units across, which with the offset of 3 leaves an even rim of 3 at
    // the left, top and bottom.
    Image& disc = AddPanel(pill, {Anchor::kLeft, {3, 0}, Vec2(kReadoutSize.y - 6)}, color, Style::kPill);
    disc.bottomShade = 0.8f;
    AddIcon(disc.GetNode(), icon, Spot::Filling(Vec2(5)));
    return pill;
}

}  // namespace

void AddMinimap(GameScene& scene, Node& parent) {
    Node& frame =
        AddPanel(parent, {Anchor::kTopLeft, {kMargin, -kMargin}, Vec2(kMinimapSize)}, Style::kGlass, Style::kPill)
            .GetNode();
    const TownMap town = PaintTownMap(scene.town);
    Minimap& minimap = AddGroup(frame, "Minimap", Spot::Filling(Vec2(kMinimapRim))).GetNode().Add<Minimap>();
    minimap.map = town.picture;
    minimap.area = town.area;
    minimap.routeColor = Palette::kGo;
    minimap.playerColor = Palette::kRed;
    // One route object serves both sides: the minimap holds it here, and the orders get the same
    // one below.
    minimap.route = scene.world.CreateNode("MinimapRoute").Add<MinimapRoute>();
    // Added after the map and one unit larger on each side, so that the ring covers the map's
    // edge.
    AddPanel(frame, Spot::Filling(Vec2(kMinimapRim - 1)), kWhite, Style::kPill).ringWidth = 3;

    scene.game.minimapRenderer = minimap;
    scene.orders.minimapRoutes = minimap.route;
}

void AddMoneyAndFuel(GameScene& scene, Node& parent) {
    Node& money = AddReadout(parent, 0, "payments", Palette::kTeal);
    // The label's left edge is at 196 - 16 - 134 = 46, clear of the disc, which ends at 37.
    Text& balance = AddLabel(money, "", {Anchor::kRight, {-16, 0}, {134, 36}}, 27, kWhite, Anchor::kRight);
    balance.GetNode().Add<CurrencyTextBinder>();
    scene.money.defaultTargetTo = AddGroup(money, "MoneyTarget", {.size = Vec2(1)});

    Node& fuel = AddReadout(parent, 1, "local_gas_station", Palette::kRed);
    scene.fuel.hudRoot = fuel;
    // The bar spans 45 to 113 of the pill's 196 units and the time below spans 116 to 182, so
    // widening either makes them overlap.
    scene.fuel.fuelFill = AddProgressBar(fuel, {Anchor::kLeft, {45, 0}, {68, 14}}, Palette::kAmber);
    scene.fuel.fuelTimeText = AddLabel(fuel, "", {Anchor::kRight, {-14, 0}, {66, 30}}, 21, kWhite, Anchor::kRight);
}

void AddMenuButtons(GameScene& scene, Node& parent) {
    GameManager& game = scene.game;
    AddMenuButton(parent, 0, 0, "settings", "settings", Key::Escape).clicked.Add(game, &GameManager::OpenSettings);
    AddMenuButton(parent, 1, 0, "reset", "replay", Key::R).clicked.Add(game, &GameManager::OnResetPressed);

    Button& shop = AddMenuButton(parent, 0, 1, "shop", "storefront", Key::B);
    shop.clicked.Add(game, &GameManager::OpenBikeSelection);
    shop.GetNode().Add<PopIn>();
    scene.tutorial.shopButton = shop.GetNode();

    Button& view = AddMenuButton(parent, 1, 1, "view", "videocam", Key::V);
    view.clicked.Add(game, &GameManager::ToggleView);
    // One click has two listeners: the game changes the view, and the tutorial hears that the
    // button was used.
    view.clicked.Add(scene.tutorial, &FirstTimeTutorial::OnCameraToggleTutorialClicked);
    scene.controls.view = &view;
}

}  // namespace courier::Hud
