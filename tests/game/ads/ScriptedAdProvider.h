/*
 * Stands in for the ad network in tests. Calls from the game are stored in public fields, either
 * as data or as the callbacks to be answered, and the test reads the former and invokes the
 * latter. An answer therefore runs on whichever thread the test calls it from, and work gets to
 * the main thread through RunOnMainThread and the worker. Stock, consent status and stored texts
 * are plain values that the test sets beforehand.
 */
#pragma once

#include "platform/Worker.h"
#include "platform/ads/AdProvider.h"

namespace courier {

/// Answers nothing by itself: it notes what it is asked, and the test answers when and from where it likes.
class ScriptedAdProvider : public AdProvider {
public:
    // Stock of one full-screen format. A successful Take lowers ready by one and yields an ad
    // whose Show merely files its listener in shows, where it waits for the test to report closing
    // or failure.
    struct Buffer final : AdPreloader {
        struct Ad : PreloadedAd {
            // The ad writes back into the buffer it came from, so it must not outlive the
            // provider.
            Buffer& buffer;

            explicit Ad(Buffer& from) : buffer(from) {}
            void Show(FullScreenListener listener) override { buffer.shows.push_back(std::move(listener)); }
        };

        int ready = 0;
        mutable int arrivesAfterLooks = 0;  ///< So many looks find the buffer empty, whatever it holds.
        // When false, Take returns null while IsAdAvailable may still say yes.
        bool handsOut = true;
        PreloadSettings settings;
        std::vector<PreloadListener> starts;
        std::vector<FullScreenListener> shows;

        bool Start(const std::string&, const PreloadSettings& wanted, PreloadListener listener) override {
            settings = wanted;
            starts.push_back(std::move(listener));
            return true;
        }
        // Every look counts down, even with nothing in stock, hence the mutable counter. Set to 1,
        // the first look brings it to 0 and fails, and the second brings it to -1 and lets ready
        // decide. The default of 0 passes at the first look.
        bool IsAdAvailable(const std::string&) const override { return --arrivesAfterLooks < 0 && ready > 0; }
        std::unique_ptr<PreloadedAd> Take(const std::string&) override {
            // Leaves before the stock is touched, so a refused Take costs no ad. Past this point
            // ready is not checked and can fall below zero if the caller never asked whether an ad
            // was available.
            if (!handsOut) return nullptr;
            --ready;
            return std::make_unique<Ad>(*this);
        }
        void Stop(const std::string&) override { ready = 0; }
    };

    // Update and the forms leave the status as it is. A test that plays a user's consent sets
    // status itself and then calls the stored completion.
    struct ConsentScript final : ConsentPlatform {
        ConsentStatus status = ConsentStatus::Required;
        std::optional<std::string> purposes = "";  ///< Without a value, reading it throws.
        int gdprApplies = 1;
        ConsentRequest request;
        std::vector<AdCompletion> updates, forms;

        ConsentStatus Status() const override { return status; }
        bool CanRequestAds() const override { return status == ConsentStatus::Obtained; }
        bool ArePrivacyOptionsRequired() const override { return CanRequestAds(); }
        // Ignores the key, so all stored texts read the same. An empty optional makes value()
        // throw, which imitates a failing read.
        std::string StoredText(const std::string&) const override { return purposes.value(); }
        int StoredInt(const std::string&) const override { return gdprApplies; }
        void Update(const ConsentRequest& asked, AdCompletion done) override {
            request = asked;
            updates.push_back(std::move(done));
        }
        // Required forms and privacy options share one list, in the order in which they were asked
        // for.
        void ShowFormIfRequired(AdCompletion done) override { forms.push_back(std::move(done)); }
        void ShowPrivacyOptions(AdCompletion done) override { forms.push_back(std::move(done)); }
        void Reset() override { status = ConsentStatus::Unknown; }
    };

    /// What has become of a banner view.
    struct Banner {
        BannerSettings settings;
        BannerListener listener;
        std::vector<AdRequest> loads;
        bool visible = true, destroyed = false;
    };

    struct Overlay : NativeOverlay {
        AdCallback impression;
        NativeTemplateStyle style;
        NativePlacement placement;
        bool visible = true;

        // Keeps the impression callback and drops the one for ad values, so paid events cannot be
        // played for overlays.
        void Listen(AdCallback seen, std::function<void(const AdValue&)>) override { impression = std::move(seen); }
        void Render(const NativeTemplateStyle& look, const NativePlacement& place) override {
            style = look;
            placement = place;
        }
        void SetVisible(bool show) override { visible = show; }
    };

    struct NativeLoad {
        std::string unit;
        NativeCompletion done;
    };

    explicit ScriptedAdProvider(Worker& worker) : worker_(worker) {}

    Buffer interstitial, rewarded, appOpen;
    ConsentScript consent;
    std::vector<std::function<void(const AdStartStatus&)>> starts;
    std::vector<MediationSetting> mediation;
    // A deque, since each View holds a reference to its record and adding at the end of a deque
    // leaves such references valid. A vector could move the records.
    std::deque<Banner> banners;
    std::vector<NativeLoad> nativeLoads;
    std::function<void(AppState)> appStateListener;
    AdCompletion inspector;

    void RunOnMainThread(AdCallback action) override { worker_.PostToMain(std::move(action)); }
    ConsentPlatform& Consent() override { return consent; }
    void SetPauseOnBackground(bool) override {}
    void SetTestDevices(std::vector<std::string>) override {}
    void Initialize(std::function<void(const AdStartStatus&)> done) override { starts.push_back(std::move(done)); }
    void SetMediationPrivacy(const MediationSetting& setting) override { mediation.push_back(setting); }
    // The array follows the numeric order of FullScreenFormat. A format added or moved there has
    // to be matched here.
    AdPreloader& Preloader(FullScreenFormat format) override {
        return *std::array{&interstitial, &rewarded, &appOpen}[size_t(format)];
    }
    float DeviceScale() const override { return 2.625f; }
    AdSize AdaptiveBannerSize(int width) const override { return {width, 60}; }
    // The record goes in first, so that the view can refer to its final place in the deque.
    std::unique_ptr<BannerView> CreateBanner(const BannerSettings& settings, BannerListener listener) override {
        banners.push_back({settings, std::move(listener)});
        return std::make_unique<View>(banners.back());
    }
    void LoadNative(const std::string& unit, const AdRequest&, const NativeOptions&, NativeCompletion done) override {
        nativeLoads.push_back({unit, std::move(done)});
    }
    // Holds a single listener: a second one replaces the first, and removal clears it whoever
    // asks.
    void AddAppStateListener(const Object&, std::function<void(AppState)> listener) override {
        appStateListener = std::move(listener);
    }
    void RemoveAppStateListener(const Object&) override { appStateListener = {}; }
    void OpenInspector(AdCompletion done) override { inspector = std::move(done); }

private:
    struct View : BannerView {
        Banner& banner;

        explicit View(Banner& record) : banner(record) {}
        // Marks the record and leaves it in place, so a test can still inspect a destroyed view or
        // send it a late answer.
        ~View() override { banner.destroyed = true; }
        void Load(const AdRequest& request) override { banner.loads.push_back(request); }
        void SetVisible(bool visible) override { banner.visible = visible; }
        void SetPosition(AdPosition position) override { banner.settings.position = position; }
    };

    Worker& worker_;
};

}  // namespace courier
