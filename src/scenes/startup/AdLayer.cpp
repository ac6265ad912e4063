/*
 * Assembles the ad components and connects them; the showing and loading is done by the classes it
 * adds. BuildAdLayer makes sure there is a provider, then puts the manager and its formats on one
 * node and the policy on another, adds the timed preloads that use both, and links the manager to
 * a notice for when no ad is available. AddConsent stands apart, so that a scene can have its own
 * consent components and error pop-up.
 */
#include "scenes/startup/AdLayer.h"

#include "game/ads/AdManager.h"
#include "game/ads/AdMobInitialization.h"
#include "game/ads/AllAdsController.h"
#include "game/ads/AppOpenedAd.h"
#include "game/ads/BannerAd.h"
#include "game/ads/GoogleMobileAdsConsentController.h"
#include "game/ads/GoogleMobileAdsController.h"
#include "game/ads/InterstitiallAd.h"
#include "game/ads/NativeAd.h"
#include "game/ads/RectangleBannerAd.h"
#include "game/ads/RewardeddAd.h"
#include "platform/ads/house/HouseAdProvider.h"
#include "scenes/startup/Notice.h"
#include "scenes/town/TownPlan.h"
#include "scenes/ui/Dialog.h"

namespace courier {
namespace {

using namespace Quorvantel::AdMob;

// The keys must match the food names of the town plan letter for letter. Any other food gets the
// general slogan.
std::string SloganFor(const std::string& food) {
    static const std::map<std::string, std::string> kSlogans{
        {"Pizza", "Hot from the stone oven"},  {"Burgers", "Stacked high, gone fast"},
        {"Sushi", "Fresh from the harbour"},   {"Noodles", "Go on, slurp"},
        {"Tacos", "A fiesta in every bite"},   {"Bakery", "Still warm at your door"},
        {"Ice cream", "Here before it melts"}, {"Curry", "Spice from out of this world"},
    };
    const auto found = kSlogans.find(food);
    return found == kSlogans.end() ? "Fresh to your door" : found->second;
}

// One campaign for each vendor, in the order of the plan.
std::vector<Campaign> CampaignsOf(const TownPlan& town) {
    std::vector<Campaign> campaigns;
    for (const TownPlan::Vendor& vendor : town.vendors) {
        campaigns.push_back({vendor.name, vendor.food, SloganFor(vendor.food), vendor.emoji, vendor.color});
    }
    return campaigns;
}

template <class Format>
Format& AddFormat(Node& layer, const std::string& name) {
    // The name serves both as the child node's name and as the end of its ad unit, so renaming one
    // changes the other.
    auto& format = layer.CreateChild(name).Add<Format>();
    format.AdUnitID = "courier/" + name;
    return format;
}

void AddFormats(Node& layer) {
    auto& strip = AddFormat<BannerAd>(layer, "banner");
    strip._bannerType = BannerAd::BannerType::Adaptive;
    strip._adPosition = AdPosition::Bottom;

    auto& rectangle = AddFormat<RectangleBannerAd>(layer, "panel-banner");
    rectangle._bannerType = RectangleBannerAd::BannerType::Rectangle;
    rectangle._adPosition = AdPosition::BottomRight;

    AddFormat<InterstitiallAd>(layer, "interstitial");
    AddFormat<RewardeddAd>(layer, "rewarded");
    AddFormat<AppOpenedAd>(layer, "app-open");

    // Not made with AddFormat, because this format takes a list of units instead of a single
    // AdUnitID. The unit, its options and its template are given as one entry each.
    auto& native = layer.CreateChild("native").Add<NativeAd>();
    native._nativeAdUnits = {{.AdUnitID = "courier/native"}};
    native._nativeAdOptions = {NativeOptions()};
    native._nativeAdTemplates = {{.Position = AdPosition::Bottom, ._bgColor = Palette::kPanel}};
}

void AddPreloads(Node& layer, AdManager& ads, AllAdsController& policy) {
    auto& entries = layer.Add<AdMobInitialization>()._onInitializedEvents;
    const auto add = [&](float delay, AdCallback action) {
        // The entry is added first and its action attached in place. `back()` is asked for anew
        // each time, as a reference kept from an earlier call could dangle once the list grows.
        entries.push_back({.Delay = delay});
        entries.back().Action.Add(ads, std::move(action));
    };
    // A buffered app-open ad shows itself on every return to the foreground, so the launches that are to be free of
    // them must not preload one.
    const AdCallback loadAppOpen = WhileAlive(policy, [&ads, &policy] {
        // The policy is asked when the action runs, not when it is added, so values that arrive in
        // between still count. Either of the two settings is enough to load the ad.
        if (policy.SplashAppOpen() || policy.AppOpenAd()) ads.LoadAppOpenAd();
    });
    add(0.2f, [&ads] { ads.LoadRewardedAd(); });
    add(0.1f, [&ads] { ads.LoadInterstitialAd(); });
    add(0.1f, loadAppOpen);
    add(0.1f, [&ads] { ads.LoadNativeAd(-1, 0, {}, {}); });
    add(10, loadAppOpen);  // Once more, for remote values that came late.
}

}  // namespace

void BuildAdLayer(World& world, const TownPlan& town) {
    if (!world.Find<AdProvider>())
        world.Provide<AdProvider>(std::make_shared<HouseAdProvider>(world, CampaignsOf(town)));

    Node& layer = world.CreateNode("Ad layer");
    // The preload actions keep references to this manager and to the policy, so both have to exist
    // before AddPreloads.
    auto& ads = layer.Add<AdManager>();
    AddFormats(layer);

    auto& policy = world.CreateNode("Ad policy").Add<AllAdsController>();
    policy.timerOnStart = true;
    AddPreloads(layer, ads, policy);

    // Ten above the order of the ads, to keep the notice apart from their own canvases.
    Node& canvas = AddCanvas(world, "Ad notices", CanvasOrder::kAds + 10);
    // The manager goes on using this notice after the title scene, so its canvas must outlast that
    // scene too.
    canvas.KeepAcrossScenes();
    ads._onAdNotAvailable.Add(AddNotice(canvas, "videocam_off", "No ad is ready. Try again in a moment."),
                              &Notice::Show);
}

GoogleMobileAdsController& AddConsent(Node& node, Button* privacyButton) {
    Node& canvas = AddCanvas(node.GetWorld(), "Consent error", CanvasOrder::kPopUps);
    const Dialog popup =
        AddDialog(canvas, {.title = "Privacy choices", .icon = "error", .size = {600, 280}, .accent = Palette::kRed});
    // Captures the node itself and not `popup`, which is a local and gone when the button is
    // pressed.
    popup.close->clicked.Add(popup.root, [&root = popup.root] { root.SetActive(false); });

    auto& consent = node.Add<GoogleMobileAdsConsentController>();
    // May be null, for a scene without such a button.
    consent._privacyButton = privacyButton;
    consent._errorPopup = popup.root;
    // Starts empty and fills the body of the dialog; the consent component is given it together
    // with the pop-up's root.
    consent._errorText = AddLabel(popup.body, "", Spot::Filling());

    auto& controller = node.Add<GoogleMobileAdsController>();
    // Both components sit on `node`, so the controller and the consent it refers to end together.
    // Callers connect their buttons to the controller that is returned.
    controller._consentController = consent;
    return controller;
}

}  // namespace courier
