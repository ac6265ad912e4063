#pragma once

#include "platform/ads/AdTypes.h"

namespace courier {

struct AdReward {
    std::string type;
    double amount = 0;
};

/// Called on a thread of the provider's; none may be empty. A show ends in either `closed` or `failedToShow`.
struct FullScreenListener {
    AdCallback opened, closed;
    AdCompletion failedToShow;
    AdCallback impression;
    std::function<void(const AdValue&)> paid;
    std::function<void(const AdReward&)> rewarded;  ///< A rewarded ad was watched to its end.
};

/// A full-screen ad taken from a preloader. It is shown once, and the show goes on if this object is dropped.
class PreloadedAd {
public:
    virtual ~PreloadedAd() = default;

    virtual void Show(FullScreenListener listener) = 0;
};

}  // namespace courier
