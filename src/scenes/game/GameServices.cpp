/*
 * Sets up the scene's background services on one node and their visible parts on a shared pop-up
 * canvas. The roaming ad gets a countdown plate, and a world with a network gets a connectivity
 * checker with its dialog. The performance optimizer is added last.
 */
#include "game/ads/RoamingInterstitialCaller.h"
#include "game/services/DevicePerformanceOptimizer.h"
#include "game/services/NoInternetPopup.h"
#include "platform/services/Network.h"
#include "scenes/game/GameScene.h"
#include "scenes/ui/Dialog.h"
#include "scenes/ui/PopIn.h"

namespace courier {
namespace {

void AddRoamingAds(Node& services, Node& canvas) {
    // Offsets count from the plate's left edge: the icon spans 24 to 56 and the text 70 to 296,
    // which leaves 14 units of the 310 at the right.
    Node& plate = AddPanel(canvas, {Anchor::kBottom, {0, 20}, {310, 60}}, Style::kCard, Style::kPill).GetNode();
    plate.Add<PopIn>();
    AddIcon(plate, "ondemand_video", {Anchor::kLeft, {24, 0}, Vec2(32)}, Palette::kAmber);

    auto& caller = services.Add<RoamingInterstitialCaller>();
    caller.countdownPanel = plate;
    caller.countdownText = AddLabel(plate, "", {Anchor::kLeft, {70, 0}, {226, 44}}, 26, kWhite, Anchor::kLeft);
}

void AddNoInternetPopup(Node& services, Node& canvas) {
    // The dialog can't be closed by hand, so its one control is the retry button, which Return and
    // Escape press too.
    const Dialog dialog = AddDialog(
        canvas,
        {.title = "No internet", .icon = "wifi_off", .size = {560, 340}, .accent = Palette::kRed, .closable = false});
    AddLabel(dialog.body, "The game is paused. Check your connection, then try again.",
             {Anchor::kTop, {0, 0}, {496, 88}}, Style::kBodySize, Style::kMutedText);

    auto& popup = dialog.root.Add<NoInternetPopup>();
    popup.retryButton = AddButton(dialog.body, {Anchor::kBottom, {0, 0}, {280, Style::kTouchTarget}},
                                  {.name = "retry",
                                   .icon = "refresh",
                                   .label = "Retry",
                                   .color = Palette::kTeal,
                                   .keys = {Key::Return, Key::Escape}});
    // The checker sits on the services node and not on the dialog, so hiding the dialog does not
    // switch off the component that has to bring it up.
    services.Add<InternetConnectivityChecker>().popup = popup;
}

}  // namespace

void BuildGameServices(GameScene& scene) {
    Node& services = scene.world.CreateNode("Game services");
    Node& canvas = AddCanvas(scene.world, "Pop-ups", CanvasOrder::kPopUps);
    AddRoamingAds(services, canvas);
    // A World that was given no network has none to lose.
    if (scene.world.Find<Network>()) AddNoInternetPopup(services, canvas);
    // The services' start has asked for 60 frames a second since the title screen was tuned; the last word is this.
    services.Add<DevicePerformanceOptimizer>();
}

}  // namespace courier
