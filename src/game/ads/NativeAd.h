#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "platform/ads/NativeOverlay.h"

namespace courier::Quorvantel::AdMob {

/// Native overlay ads: a list of units that hold one ad each, loaded by index or in turn and retried with a back-off.
/// An index outside its list is refused with a warning.
class NativeAd : public Component {
public:
    static constexpr const char* TEST_AD_ID = "ca-app-pub-3940256099942544/2247696110";

    /// Retries of a failed load, each after twice the delay of the one before.
    class Retries {
    public:
        static constexpr int kCountAfterReset = 3;

        explicit Retries(int requestsSent) : _adRequestsSent(requestsSent) {}

        void Schedule(const Object& owner, AdCallback reload);
        void ResetReloadRequests();

    private:
        int _adRequestsSent;
        RoutineHandle _adReloadRoutine;
    };

    struct NativeAdUnit {
        std::string AdUnitID;
        bool ExcludeFromAutoplay = false;

        bool isNativeLoaded = false;
        std::shared_ptr<NativeOverlay> _nativeAd;
        Retries retries{0};

        void DestroyAd();
    };

    struct NativeAdTemplate {
        enum class Size { Small, Medium };

        struct NativeTextStyle {
            bool OverrideText = false;
            Color BackgroundColor = kClear, TextColor = kWhite;
            int FontSize = 0;
            NativeFontStyle Style = NativeFontStyle::Normal;
        };

        AdPosition Position = AdPosition::Top;
        PixelPosition CustomPosition;  ///< (0, 0) selects `Position`.
        Size _size = Size::Small;
        AdSize CustomSize;  ///< (0, 0) keeps the template's own.
        Color _bgColor;
        NativeTextStyle _primaryText, _secondaryText, _tertiaryText, _callToActionText;

        NativeTemplateStyle TemplateStyle() const;
        NativePlacement Placement() const;
    };

    /// The lists stay as they are once loading has begun.
    std::vector<NativeAdUnit> _nativeAdUnits;
    std::vector<NativeOptions> _nativeAdOptions;
    std::vector<NativeAdTemplate> _nativeAdTemplates;

    /// A negative index loads the next unit of the automatic cycle.
    void LoadNativeAd(int adIndex, int optionsIndex, AdCallback onAdRequested = {}, AdCallback onLoadSuccess = {},
                      AdCallback onLoadFail = {});
    void LoadNativeAdAuto() { LoadNativeAd(-1, 0); }
    void LoadNativeAdAtIndex(int adIndex) { LoadNativeAd(adIndex, 0); }
    /// A negative index shows the unit that the cycle chose last.
    void ShowNativeAd(int adIndex, int templateIndex, AdCallback onViewSuccess);
    /// A negative index means every unit.
    void ToggleNativeAd(int adIndex, bool show);
    bool IsAdAvailable(int adIndex) const;

private:
    struct Load {
        int optionsIndex = 0;
        AdCallback onAdRequested, onLoadSuccess, onLoadFail;
    };

    void OnDestroy() override;

    std::optional<int> NextInCycle(int from) const;
    void LoadNextInCycle(const Load& load);
    void LogUnit(const char* doing, int adIndex) const;
    void LoadUnit(int adIndex, bool reload, const Load& load);
    void OnUnitLoaded(int adIndex, std::shared_ptr<NativeOverlay> ad, const Load& load);
    void OnUnitFailed(int adIndex, bool reload, const AdOutcome& error, const Load& load);

    int _adIDIndex = 0;
    int _lastAdIndex = 0;
    Retries cycleRetries_{Retries::kCountAfterReset};
};

}  // namespace courier::Quorvantel::AdMob
