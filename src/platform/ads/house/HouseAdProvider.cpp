/*
 * Provides the game's own ads behind the AdProvider interface. The pieces share one AdHouse, which
 * holds the campaigns and carries answers to the thread that the interface promises, so no
 * callback runs inside the call that asked. Banners and native overlays are made on request, while
 * consent and the three preloaders live as long as the provider. The inspector reports on them
 * all.
 */
#include "platform/ads/house/HouseAdProvider.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "platform/ads/house/AdArt.h"
#include "platform/ads/house/HouseBanner.h"
#include "platform/ads/house/HouseNativeOverlay.h"

namespace courier {
namespace {

constexpr int kAdaptiveHeight = 60;
const AdError kNotStarted{4, "The ad provider has not been started"};
const AdError kInspectorOpen{5, "The inspector is open already"};

}  // namespace

HouseAdProvider::HouseAdProvider(World& world, std::vector<Campaign> campaigns)
    : house_(world, std::move(campaigns)),
      consent_(house_),
      preloaders_{{{house_, FullScreenFormat::Interstitial},
                   {house_, FullScreenFormat::Rewarded},
                   {house_, FullScreenFormat::AppOpen}}} {
    world.backgroundChanged.Add(*this, [this](bool inBackground) {
        appStateChanged_.Raise(inBackground ? AppState::Background : AppState::Foreground);
    });
}

void HouseAdProvider::Initialize(std::function<void(const AdStartStatus&)> done) {
    started_ = true;
    // Without campaigns this still answers with a status, whose one adapter is not ready, and not
    // with the empty one that means a failed start.
    house_.AnswerOnWorker(done, std::vector<AdapterStatus>{{.name = "House ads", .ready = house_.CampaignCount() > 0}});
}

float HouseAdProvider::DeviceScale() const {
    const Vec2 scale = Vec2(house_.world.Use<Screen>().size) / Canvas::kReferenceSize;
    // The tighter side decides: a screen twice the reference width but 1.5 times its height gives
    // 1.5.
    return std::min(scale.x, scale.y);
}

AdSize HouseAdProvider::AdaptiveBannerSize(int width) const {
    // The width goes back unchanged, kFullScreenWidth included, so whoever lays out the banner has
    // to resolve it.
    return {width, kAdaptiveHeight};
}

std::unique_ptr<BannerView> HouseAdProvider::CreateBanner(const BannerSettings& settings, BannerListener listener) {
    return std::make_unique<HouseBanner>(house_, settings, std::move(listener));
}

void HouseAdProvider::LoadNative(const std::string&, const AdRequest&, const NativeOptions& options,
                                 NativeCompletion done) {
    if (house_.CampaignCount() == 0) return house_.AnswerOnWorker(done, nullptr, AdHouse::kNoFill);
    // The worker keeps no share in the overlay, which must end on the main thread once it is on the screen.
    auto overlay = std::make_shared<HouseNativeOverlay>(house_, options);
    // `mutable` lets the job move its overlay into the call. AnswerOnWorker would pass a copy and
    // hold its own until the job is destroyed on the worker.
    house_.worker.Post(
        [done = std::move(done), overlay = std::move(overlay)]() mutable { done(std::move(overlay), {}); });
}

void HouseAdProvider::AddAppStateListener(const Object& owner, std::function<void(AppState)> listener) {
    // The event is raised with the World's background change; each listener then gets its own job
    // on the worker.
    appStateChanged_.Add(
        owner, [this, listener = std::move(listener)](AppState state) { house_.AnswerOnWorker(listener, state); });
}

void HouseAdProvider::OpenInspector(AdCompletion done) {
    // Before the start the error is 4, whether or not anything is open; after it, a second request
    // gets 5 and leaves the first inspector alone.
    if (!started_ || inspector_) return house_.AnswerOnMain(done, started_ ? kInspectorOpen : kNotStarted);
    inspector_ = house_.CreateCanvas("Ad inspector", AdHouse::kForms);
    Node& card = AdArt::AddDialog(*inspector_, {640, 440}, "Ad inspector");
    // The report is written once, on opening, and does not follow later changes.
    AdArt::AddText(card, {{0, -40}, {540, 300}}, Report(), 26).alignment = {0, 1};
    // The close button's listener keeps `done` until the player closes the inspector, and only
    // then is it answered, with an empty outcome for success.
    AdArt::AddCloseButton(card, "close").clicked.Add(*this, [this, done = std::move(done)] {
        inspector_->Destroy();
        house_.AnswerOnMain(done, AdOutcome());
    });
}

std::string HouseAdProvider::Report() const {
    return fmt::format(
        "Campaigns: {}\nConsent: {}\nInterstitials ready: {}\nRewarded ads ready: {}\nApp-open ads ready: {}\n"
        "Test devices: {}\nMediation settings: {}\nPause on background: {}",
        house_.CampaignCount(), ConsentStatusName(consent_.Status()), preloaders_[0].ReadyCount(),
        preloaders_[1].ReadyCount(), preloaders_[2].ReadyCount(), testDevices_.size(), mediationSettings_.load(),
        BoolText(pausesOnBackground_));
}

}  // namespace courier
