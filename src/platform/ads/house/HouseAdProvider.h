#pragma once

#include <atomic>

#include "platform/ads/AdProvider.h"
#include "platform/ads/house/HouseConsent.h"
#include "platform/ads/house/HousePreloader.h"

namespace courier {

/// Serves ads for the town's own shops, drawn with the game's canvases. It needs no network, and sends nothing.
/// A density-independent pixel is a canvas unit.
class HouseAdProvider final : public AdProvider, public Object {
public:
    HouseAdProvider(World& world, std::vector<Campaign> campaigns);

    void RunOnMainThread(AdCallback action) override { house_.AnswerOnMain(action); }
    ConsentPlatform& Consent() override { return consent_; }

    void SetPauseOnBackground(bool pause) override { pausesOnBackground_ = pause; }
    void SetTestDevices(std::vector<std::string> deviceIds) override { testDevices_ = std::move(deviceIds); }
    void Initialize(std::function<void(const AdStartStatus&)> done) override;
    void SetMediationPrivacy(const MediationSetting&) override { ++mediationSettings_; }

    AdPreloader& Preloader(FullScreenFormat format) override { return preloaders_.at(size_t(format)); }

    float DeviceScale() const override;
    AdSize AdaptiveBannerSize(int width) const override;
    std::unique_ptr<BannerView> CreateBanner(const BannerSettings& settings, BannerListener listener) override;
    void LoadNative(const std::string& unit, const AdRequest& request, const NativeOptions& options,
                    NativeCompletion done) override;

    void AddAppStateListener(const Object& owner, std::function<void(AppState)> listener) override;
    void RemoveAppStateListener(const Object& owner) override { appStateChanged_.Remove(owner); }

    void OpenInspector(AdCompletion done) override;

private:
    std::string Report() const;

    AdHouse house_;
    HouseConsent consent_;
    std::array<HousePreloader, 3> preloaders_;
    Event<AppState> appStateChanged_;
    Ref<Node> inspector_;
    bool started_ = false;

    // These have no bearing on house ads; the inspector shows that they arrived.
    bool pausesOnBackground_ = false;
    std::vector<std::string> testDevices_;
    std::atomic<int> mediationSettings_ = 0;
};

}  // namespace courier
