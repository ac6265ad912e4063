/*
 * Shows house ads in a banner canvas that lives as long as the banner object. Load leads to
 * ShowNextAd, which tops up the buffer, replaces the frame and resets the screen time.
 * CountScreenTime then runs in each animation phase, reports the impression and, if the banner
 * refreshes, calls ShowNextAd again when the time is up.
 */
#include "platform/ads/house/HouseBanner.h"

#include "platform/ads/house/AdArt.h"
#include "platform/ads/house/AdCard.h"

namespace courier {
namespace {

constexpr float kMargin = 16;
constexpr int kFastestRefresh = 5, kSlowestRefresh = 150;  // Seconds.

}  // namespace

HouseBanner::HouseBanner(AdHouse& house, BannerSettings settings, BannerListener listener)
    : house_(house),
      settings_(std::move(settings)),
      listener_(std::move(listener)),
      canvas_(house.CreateCanvas("Banner ad", AdHouse::kBanners)) {
    house.world.At(Phase::Animation).Add(*this, &HouseBanner::CountScreenTime);
}

HouseBanner::~HouseBanner() {
    if (canvas_) canvas_->Destroy();
}

void HouseBanner::Load(const AdRequest&) {
    house_.worker.PostToMain(WhileAlive(*this, [this] { ShowNextAd(); }));
}

void HouseBanner::ShowNextAd() {
    // Checked before anything is changed, so a frame that is already up stays.
    if (house_.CampaignCount() == 0) return Answer(listener_.failedToLoad, AdHouse::kNoFill);
    // A banner that does not refresh needs one ad. With a size of 3, one ad is drawn and two wait,
    // and the next call adds one more.
    const int bufferSize = BufferSizeFor(settings_.refresh ? settings_.refresh->bufferSize : 1);
    while (std::ssize(buffer_) < bufferSize) buffer_.push_back(house_.NextCampaign());

    if (frame_) frame_->GetNode().Destroy();
    frame_ = AddRect(*canvas_, "Frame");
    SetPosition(settings_.position);
    DrawAdCard(*frame_, buffer_.front());
    frame_->GetNode().Add<Button>().clicked.Add(*this, [this] { Answer(listener_.clicked); });
    buffer_.pop_front();
    seen_ = false;
    secondsOnScreen_ = 0;
    Answer(listener_.loaded);
}

void HouseBanner::CountScreenTime() {
    if (!frame_ || !canvas_->IsActive()) return;
    // An ad counts once, on the first frame in which its canvas is active, so one loaded while
    // hidden earns nothing until it is shown.
    if (!std::exchange(seen_, true)) {
        Answer(listener_.impression);
        Answer(listener_.paid, AdHouse::kEarnings);
    }
    secondsOnScreen_ += house_.world.GetClock().UnscaledDelta();
    if (settings_.refresh && secondsOnScreen_ >= RefreshSeconds()) ShowNextAd();
}

float HouseBanner::RefreshSeconds() const {
    const BannerRefresh& refresh = *settings_.refresh;
    const auto own = refresh.secondsBySource.find(kAdSource);
    const int seconds = own == refresh.secondsBySource.end() ? refresh.defaultSeconds : own->second;
    // A setting of 2 becomes 5 seconds, and 200 becomes 150.
    return float(std::clamp(seconds, kFastestRefresh, kSlowestRefresh));
}

void HouseBanner::SetVisible(bool visible) {
    SetActive(canvas_, visible);
}

void HouseBanner::SetPosition(AdPosition position) {
    // Kept even without a frame, since ShowNextAd places each new frame by it.
    settings_.position = position;
    if (!frame_) return;
    const Vec2 size(settings_.size.width, settings_.size.height);
    // Banners lower than a medium rectangle sit flush with the edge; taller ones keep a margin.
    const AdArt::Spot spot = AdArt::SpotAt(position, size, size.y < kMediumRectangle.height ? 0 : kMargin);
    frame_->Place(spot.anchor, spot.offset, spot.size);
    if (settings_.size.width != kFullScreenWidth) return;
    // Stretched between the left and right edges, the frame needs no width of its own.
    frame_->anchorMin.x = 0;
    frame_->anchorMax.x = 1;
    frame_->size.x = 0;
}

}  // namespace courier
