#pragma once

#include <memory>

#include "platform/ads/PreloadedAd.h"

namespace courier {

enum class FullScreenFormat { Interstitial, Rewarded, AppOpen };

struct PreloadSettings {
    std::string unit;
    AdRequest request;
    uint32_t bufferSize = 0;
};

/// Called on a thread of the provider's, with the preload identifier; none may be empty.
struct PreloadListener {
    std::function<void(const std::string&)> onAdPreloaded;
    std::function<void(const std::string&, const AdError&)> onAdFailedToPreload;
    std::function<void(const std::string&)> onAdsExhausted;
};

/// Keeps a buffer of one full-screen format filled for each preload identifier.
class AdPreloader {
public:
    /// False if that identifier is being preloaded already.
    virtual bool Start(const std::string& preloadId, const PreloadSettings& settings, PreloadListener listener) = 0;
    virtual bool IsAdAvailable(const std::string& preloadId) const = 0;
    /// May be empty even just after an ad was reported available.
    virtual std::unique_ptr<PreloadedAd> Take(const std::string& preloadId) = 0;
    /// Drops the buffer too.
    virtual void Stop(const std::string& preloadId) = 0;

protected:
    ~AdPreloader() = default;
};

}  // namespace courier
