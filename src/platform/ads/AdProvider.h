#pragma once

#include "engine/core/Object.h"
#include "platform/ads/AdPreloader.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/ConsentPlatform.h"
#include "platform/ads/NativeOverlay.h"

namespace courier {

struct AdapterStatus {
    std::string name;
    bool ready = false;
    int latencyMs = 0;

    const char* StateName() const { return ready ? "Ready" : "NotReady"; }
};

/// Nothing if the provider could not start.
using AdStartStatus = std::optional<std::vector<AdapterStatus>>;

/// A privacy choice that is passed on to one mediated ad network.
struct MediationSetting {
    std::string network, name;
    std::variant<bool, int, std::string> value;
};

enum class AppState { Background, Foreground };

/// Where ads come from: `world.Find<AdProvider>()`. It is called on the main thread unless a method says otherwise,
/// and never answers inside the call that asks.
class AdProvider {
public:
    virtual ~AdProvider() = default;

    /// From any thread: runs the action in a later frame, in the order of these calls.
    virtual void RunOnMainThread(AdCallback action) = 0;

    virtual ConsentPlatform& Consent() = 0;

    virtual void SetPauseOnBackground(bool pause) = 0;
    virtual void SetTestDevices(std::vector<std::string> deviceIds) = 0;
    /// Answers on a thread of the provider's.
    virtual void Initialize(std::function<void(const AdStartStatus&)> done) = 0;
    /// From any thread.
    virtual void SetMediationPrivacy(const MediationSetting& setting) = 0;

    virtual AdPreloader& Preloader(FullScreenFormat format) = 0;

    /// Screen pixels to a density-independent pixel.
    virtual float DeviceScale() const = 0;
    virtual AdSize AdaptiveBannerSize(int width) const = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(const BannerSettings& settings, BannerListener listener) = 0;

    /// Answers on a thread of the provider's.
    virtual void LoadNative(const std::string& unit, const AdRequest& request, const NativeOptions& options,
                            NativeCompletion done) = 0;

    /// The listener is called on a thread of the provider's.
    virtual void AddAppStateListener(const Object& owner, std::function<void(AppState)> listener) = 0;
    virtual void RemoveAppStateListener(const Object& owner) = 0;

    /// Answers when the inspector has closed, or could not open.
    virtual void OpenInspector(AdCompletion done) = 0;
};

}  // namespace courier
