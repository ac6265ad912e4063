#pragma once

#include "platform/ads/AdTypes.h"

namespace courier {

/// In density-independent pixels.
struct AdSize {
    int width = 0, height = 0;

    bool operator==(const AdSize&) const = default;
};

inline constexpr AdSize kStandardBanner{320, 50};
inline constexpr AdSize kMediumRectangle{300, 250};
/// As the width of an adaptive banner: that of the screen, whatever it becomes.
inline constexpr int kFullScreenWidth = -1;

/// How a banner rotates its ads. Buffer sizes are brought into 1..10 and rates into 5..150 s.
struct BannerRefresh {
    int defaultSeconds = 60;
    int bufferSize = 1;
    std::map<std::string, int> secondsBySource;
};

struct BannerSettings {
    std::string unit;
    AdSize size;
    AdPosition position = AdPosition::Bottom;
    std::optional<BannerRefresh> refresh;
};

/// Any of these may be empty. A refreshing banner calls them on a thread of the provider's, a plain one on the main
/// thread. A call that was under way may still arrive after the view is gone.
struct BannerListener {
    AdCallback loaded;
    AdCompletion failedToLoad;
    AdCallback clicked, contentClosed, contentOpened, impression;
    std::function<void(const AdValue&)> paid;
};

/// A banner over the game, which leaves the screen with this object. It shows once loaded, unless it was hidden.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void Load(const AdRequest& request) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetPosition(AdPosition position) = 0;
};

}  // namespace courier
