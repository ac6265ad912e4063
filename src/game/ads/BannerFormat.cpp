/*
 * Loads one refreshing banner and reports what becomes of it through the caller's callbacks.
 * LoadBannerAd works out the settings, drops the previous view, then makes a Display and a loaded
 * flag before the listener that captures both. Provider events write the flag directly, while the
 * caller's callbacks go through a relay tied to the Display. The calls for visibility and position
 * act on the current view and do nothing without one.
 */
#include "game/ads/BannerFormat.h"

#include "engine/core/Log.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdRelay.h"
#include "game/ads/RemoteAdValues.h"

namespace courier::Quorvantel::AdMob {
namespace {

struct SourceRate {
    const char* adSource;
    const char* remoteKey;
};

constexpr SourceRate kSourceRates[] = {
    {"5450213213286189855", "AdmobRefreshRate"},
    {"1063618907739174004", "ApplovinRefreshRate"},
    {"2179455223494392917", "DTExchangeRefreshRate"},
    {"7681903010231960328", "InmobiRefreshRate"},
};

// The remote values are read again for each load, so a changed rate takes effect with the next
// LoadBannerAd and not in a view that already runs.
BannerRefresh RemoteRefresh(int defaultSeconds) {
    BannerRefresh refresh{.defaultSeconds = defaultSeconds,
                          .bufferSize = int(RemoteAdValues::Long("BannerAdBufferSize"))};
    for (const SourceRate& rate : kSourceRates) {
        refresh.secondsBySource[rate.adSource] = int(RemoteAdValues::Long(rate.remoteKey));
    }
    return refresh;
}

}  // namespace

void BannerFormat::LoadBannerAd(bool collapsible, AdCallback onAdRequested, AdCallback onLoadSuccess,
                                AdCallback onLoadFail, AdCallback onViewSuccess) {
    const BannerSettings settings = Settings();
    Log::Info("Admob - Loading {} Ad with ID : {}", logName_, settings.unit);
    DestroyBannerAd();
    // The Display and the flag must both exist before Listen runs, because it dereferences the
    // first and copies the pointer to the second.
    _bannerRefreshView = std::make_unique<Display>();
    // A new flag instead of a reset of the old one: a late event of the previous view still writes
    // to the flag it captured and cannot mark this view as loaded.
    loaded_ = std::make_shared<std::atomic<bool>>(false);
    _bannerRefreshView->view =
        Ads().CreateBanner(settings, Listen(std::move(onLoadSuccess), std::move(onLoadFail), std::move(onViewSuccess)));
    _bannerRefreshView->view->Load(AdManager::Main->GenerateAdRequest(collapsible, std::move(onAdRequested)));
}

BannerSettings BannerFormat::Settings() const {
    BannerSettings settings{.unit = UnitInUse(TEST_AD_ID, AdUnitID),
                            .position = _adPosition,
                            .refresh = RemoteRefresh(defaultRefreshRateInSeconds)};
    switch (_bannerType) {
        case BannerType::Normal:
            settings.size = kStandardBanner;
            // Replaces the position set above. SetBannerAdPosition can still move the view
            // afterwards.
            settings.position = AdPosition::Center;
            break;
        case BannerType::Adaptive:
            settings.size = Ads().AdaptiveBannerSize(kFullScreenWidth);
            break;
        case BannerType::Rectangle:
            settings.size = kMediumRectangle;
            break;
    }
    return settings;
}

BannerListener BannerFormat::Listen(AdCallback onLoadSuccess, AdCallback onLoadFail, AdCallback onViewSuccess) const {
    const AdRelay relay(*_bannerRefreshView);
    // Name and flag are copied so that the lambdas never reach through `this`, which may be gone
    // when the provider calls.
    const char* const name = logName_;
    const auto loaded = loaded_;

    BannerListener listener;
    listener.loaded = [=, action = std::move(onLoadSuccess)] {
        Log::Info("Admob - {} ad Loaded.", name);
        *loaded = true;
        relay.Deliver(action);
    };
    listener.failedToLoad = [=, action = std::move(onLoadFail)](const AdOutcome& error) {
        Log::Warning("Admob - {} ad Failed to Load. {}", name, ErrorText(error));
        *loaded = false;
        relay.Deliver(action);
    };
    listener.clicked = [=] { Log::Info("Admob - {} was clicked.", name); };
    listener.contentClosed = [=] { Log::Info("Admob - {} full screen content was closed.", name); };
    listener.contentOpened = [=] { Log::Info("Admob - {} full screen content was opened.", name); };
    listener.impression = [=, action = std::move(onViewSuccess)] {
        Log::Info("Admob - {} ad recorded an impression.", name);
        relay.Deliver(action);
    };
    listener.paid = [=](const AdValue& value) {
        // Micros are millionths of the currency unit: 2500 stands for 0.0025.
        Log::Info("Admob - Admob - {} was paid : {} {}.", name, value.currencyCode, value.micros);
    };
    return listener;
}

void BannerFormat::ToggleBannerAd(bool show) {
    // Nothing is remembered without a view, so hiding before LoadBannerAd has no effect on the
    // view made later.
    if (_bannerRefreshView) _bannerRefreshView->view->SetVisible(show);
}

void BannerFormat::SetBannerAdPosition(AdPosition adPosition) {
    // _adPosition keeps its value, so the next LoadBannerAd starts from the configured position
    // again.
    if (_bannerRefreshView) _bannerRefreshView->view->SetPosition(adPosition);
}

}  // namespace courier::Quorvantel::AdMob
