#pragma once

#include "platform/ads/AdPreloader.h"
#include "platform/ads/house/AdHouse.h"

namespace courier {

/// Fills each buffer by one ad a frame, and again after one has been taken.
class HousePreloader final : public AdPreloader {
public:
    HousePreloader(AdHouse& house, FullScreenFormat format) : house_(house), format_(format) {}

    bool Start(const std::string& preloadId, const PreloadSettings& settings, PreloadListener listener) override;
    bool IsAdAvailable(const std::string& preloadId) const override;
    std::unique_ptr<PreloadedAd> Take(const std::string& preloadId) override;
    void Stop(const std::string& preloadId) override { buffers_.erase(preloadId); }

    /// In all buffers together.
    int ReadyCount() const;

private:
    struct Buffer : Object {
        std::string id;
        PreloadListener listener;
        int capacity = 1, ready = 0;
        bool loading = false;
    };

    void Refill(Buffer& buffer);
    void FinishLoad(Buffer& buffer);

    AdHouse& house_;
    const FullScreenFormat format_;
    std::map<std::string, Buffer> buffers_;
};

}  // namespace courier
