/*
 * Starts the ad provider on the first frame, passes its answer to the derived banner, and makes or
 * destroys that banner's view.
 */
#include "game/ads/BottomBanner.h"

#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "game/ads/AdRelay.h"

namespace courier {

void BottomBanner::OnFirstFrame() {
    Ads().Initialize([this, relay = AdRelay(*this)](const AdStartStatus& status) {
        relay.Deliver([this, status] { OnProviderStarted(status); });
    });
}

int BottomBanner::ScreenWidthDp() const {
    // The fraction is cut off: 1080 pixels at a scale of 2.625 give 411.
    return int(float(GetWorld().Use<Screen>().size.x) / Ads().DeviceScale());
}

void BottomBanner::CreateView(const std::string& unit, int widthDp, BannerListener listener) {
    view_ = Ads().CreateBanner({unit, Ads().AdaptiveBannerSize(widthDp), AdPosition::Bottom}, std::move(listener));
}

void BottomBanner::DestroyView() {
    view_.reset();
    // Replacing this object ends the life that WhileCurrent tied the old callbacks to.
    viewLife_ = std::make_unique<Object>();
}

}  // namespace courier
