#pragma once

#include <atomic>
#include <memory>

#include "engine/core/Component.h"
#include "platform/ads/BannerView.h"

namespace courier::Quorvantel::AdMob {

/// What the two banner formats share: at most one refreshing view, replaced by every display.
class BannerFormat : public Component {
public:
    static constexpr const char* TEST_AD_ID = "ca-app-pub-3940256099942544/9214589741";

    enum class BannerType { Normal, Adaptive, Rectangle };

    std::string AdUnitID;
    int defaultRefreshRateInSeconds = 60;
    AdPosition _adPosition = AdPosition::Top;  ///< A Normal banner starts in the centre all the same.
    BannerType _bannerType = BannerType::Normal;

    void LoadBannerAd(bool collapsible, AdCallback onAdRequested, AdCallback onLoadSuccess, AdCallback onLoadFail,
                      AdCallback onViewSuccess);
    void ToggleBannerAd(bool show);
    void SetBannerAdPosition(AdPosition adPosition);
    void DestroyBannerAd() { _bannerRefreshView.reset(); }

    bool isBannerLoaded() const { return *loaded_; }
    bool IsAdAvailable() const { return _bannerRefreshView && isBannerLoaded(); }

protected:
    explicit BannerFormat(const char* logName) : logName_(logName) {}

private:
    /// Owns the callbacks of one display, so that a replaced view's late answers are dropped.
    struct Display : Object {
        std::unique_ptr<BannerView> view;
    };

    void OnDestroy() override { DestroyBannerAd(); }

    BannerSettings Settings() const;
    BannerListener Listen(AdCallback onLoadSuccess, AdCallback onLoadFail, AdCallback onViewSuccess) const;

    const char* const logName_;
    std::unique_ptr<Display> _bannerRefreshView;
    /// Written on the provider's thread. Each view gets a flag of its own.
    std::shared_ptr<std::atomic<bool>> loaded_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace courier::Quorvantel::AdMob
