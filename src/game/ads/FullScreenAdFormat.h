#pragma once

#include "engine/core/Component.h"
#include "platform/ads/AdPreloader.h"

namespace courier::Quorvantel::AdMob {

/// What the three full-screen formats share: a preloader that is filled for one unit, and the show of its ads.
class FullScreenAdFormat : public Component {
public:
    std::string AdUnitID;

    bool IsAdAvailable() const;

protected:
    /// What tells one format from another.
    struct Traits {
        FullScreenFormat format;
        const char* testUnit;
        const char* bufferSizeKey;
        // Pieces of its log lines.
        const char* title;
        const char* name;
        const char* failedToShow;
        const char* paid;
    };

    struct ShowCallbacks {
        AdCallback onAdOpen, onAdClose, onViewSuccess, onViewFail, onRewardGranted, onShow;
    };

    explicit FullScreenAdFormat(const Traits& traits) : traits_(traits) {}

    void LogLoading() const;
    void StartPreloading(AdCallback onAdPreloadRequested, AdCallback onAdPreloadSuccess, AdCallback onAdPreloadFail);
    void StopPreloading();
    /// Without an ad to show, runs only `onAdNotAvailable`, at once, and says false.
    bool Show(ShowCallbacks callbacks, const AdCallback& onAdNotAvailable = {});

private:
    std::string Unit() const;
    AdPreloader& Preloader() const;
    PreloadListener ListenToPreloader();
    FullScreenListener ListenToShow(const ShowCallbacks& callbacks) const;

    const Traits traits_;
    AdCallback _onAdPreloadSuccess, _onAdPreloadFail;
};

}  // namespace courier::Quorvantel::AdMob
