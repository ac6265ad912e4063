#pragma once

#include <deque>

#include "platform/ads/BannerView.h"
#include "platform/ads/house/AdHouse.h"

namespace courier {

class UiRect;

/// A house banner. One that refreshes takes its next ad from a buffer after so many real seconds on the screen.
class HouseBanner final : public BannerView, public Object {
public:
    /// The ad source by which a refresh rate can be chosen for these ads.
    static constexpr const char* kAdSource = "house";

    HouseBanner(AdHouse& house, BannerSettings settings, BannerListener listener);
    ~HouseBanner() override;

    void Load(const AdRequest& request) override;
    void SetVisible(bool visible) override;
    void SetPosition(AdPosition position) override;

private:
    void ShowNextAd();
    void CountScreenTime();
    float RefreshSeconds() const;

    template <class Listener, class... Args>
    void Answer(const Listener& listener, Args... args) {
        if (settings_.refresh) return house_.AnswerOnWorker(listener, args...);
        house_.AnswerOnMain(listener, args...);
    }

    AdHouse& house_;
    BannerSettings settings_;
    const BannerListener listener_;
    std::deque<Campaign> buffer_;
    Ref<Node> canvas_;
    Ref<UiRect> frame_;  ///< Of the loaded ad.
    bool seen_ = false;
    float secondsOnScreen_ = 0;
};

}  // namespace courier
