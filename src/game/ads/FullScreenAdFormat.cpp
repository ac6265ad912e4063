/*
 * Keeps a preloader filled for one ad unit and shows the ads taken from it. StartPreloading has to
 * run before Show can find an ad. Show takes one ad, marks the manager as having an active ad and
 * connects the show's events to the caller's callbacks through a relay. A close or a failed show
 * takes that mark back. The traits given at construction choose the format, the test unit, the
 * remote key of the buffer size and the log wording.
 */
#include "game/ads/FullScreenAdFormat.h"

#include "engine/core/Log.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdRelay.h"
#include "game/ads/RemoteAdValues.h"

namespace courier::Quorvantel::AdMob {
namespace {

// Main is looked up when the event arrives and not when the ad is shown, because the manager may
// have gone in between.
AdCallback ThenResetAdActive(AdCallback callback) {
    return Then(std::move(callback), [] {
        if (AdManager::Main) AdManager::Main->ResetAdActive();
    });
}

}  // namespace

// The unit is also the key of the preloader. Starting, stopping, checking and taking each work it
// out anew, so AdUnitID must stay the same between them.
std::string FullScreenAdFormat::Unit() const {
    return UnitInUse(traits_.testUnit, AdUnitID);
}

AdPreloader& FullScreenAdFormat::Preloader() const {
    return Ads().Preloader(traits_.format);
}

bool FullScreenAdFormat::IsAdAvailable() const {
    return Preloader().IsAdAvailable(Unit());
}

void FullScreenAdFormat::LogLoading() const {
    Log::Info("Admob - Loading {} Ad with ID : {}", traits_.title, Unit());
}

void FullScreenAdFormat::StartPreloading(AdCallback onAdPreloadRequested, AdCallback onAdPreloadSuccess,
                                         AdCallback onAdPreloadFail) {
    const PreloadSettings settings{.unit = Unit(), .bufferSize = uint32_t(RemoteAdValues::Long(traits_.bufferSizeKey))};
    Preloader().Start(settings.unit, settings, ListenToPreloader());
    // The listener reads these members when its event is delivered, so a listener from an earlier
    // start also runs the latest callbacks.
    _onAdPreloadSuccess = std::move(onAdPreloadSuccess);
    _onAdPreloadFail = std::move(onAdPreloadFail);
    AdRelay(*this).Deliver(std::move(onAdPreloadRequested));
}

void FullScreenAdFormat::StopPreloading() {
    Preloader().Stop(Unit());
}

PreloadListener FullScreenAdFormat::ListenToPreloader() {
    const AdRelay relay(*this);
    const std::string prefix = fmt::format("Admob - {} Preload ad configuration", traits_.name);
    // The stored callbacks are read on the main thread, and copied because one may start the preloading anew.
    const AdCallback succeeded = [this] { RunIfSet(AdCallback(_onAdPreloadSuccess)); };
    const AdCallback failed = [this] { RunIfSet(AdCallback(_onAdPreloadFail)); };

    PreloadListener listener;
    listener.onAdPreloaded = [=](const std::string& preloadId) {
        relay.Deliver(succeeded);
        Log::Info("{} {} was preloaded.", prefix, preloadId);
    };
    listener.onAdFailedToPreload = [=](const std::string& preloadId, const AdError& error) {
        relay.Deliver(failed);
        Log::Info("{} {} failed to preload with error : {}.", prefix, preloadId, error.message);
    };
    listener.onAdsExhausted = [=](const std::string& preloadId) {
        // Only logged: no callback runs and nothing is restarted from here.
        Log::Info("{} {} was exhausted", prefix, preloadId);
    };
    return listener;
}

bool FullScreenAdFormat::Show(ShowCallbacks callbacks, const AdCallback& onAdNotAvailable) {
    if (!IsAdAvailable()) {
        Log::Warning("Admob - {} Ad Not Ready", traits_.title);
        RunIfSet(onAdNotAvailable);
        return false;
    }
    // Take can still come back empty after the check above, so its result is tested too. Both
    // early exits leave AdActive untouched.
    const std::unique_ptr<PreloadedAd> ad = Preloader().Take(Unit());
    if (!ad) {
        RunIfSet(onAdNotAvailable);
        Log::Warning("Admob - {} Ad Null", traits_.title);
        return false;
    }
    Log::Info("Admob - Showing {} Ad", traits_.title);
    // Set before ad->Show, so that the reset after an immediate failure comes later and is not
    // overwritten.
    if (AdManager::Main) AdManager::Main->AdActive = true;
    // ListenToShow reads the other callbacks but not onShow, so this one can be moved out first.
    AdRelay(*this).Deliver(std::move(callbacks.onShow));
    ad->Show(ListenToShow(callbacks));
    return true;
}

FullScreenListener FullScreenAdFormat::ListenToShow(const ShowCallbacks& callbacks) const {
    const AdRelay relay(*this);
    // A copy, so that the lambdas can log without reaching into this component, which may end
    // before the ad does.
    const Traits traits = traits_;

    FullScreenListener listener;
    listener.opened = [=, action = callbacks.onAdOpen] {
        Log::Info("Admob - {} ad opened.", traits.name);
        relay.Deliver(action);
    };
    // Closing and failing to show are the two events that end a show, so these two callbacks carry
    // the reset and the others do not.
    listener.closed = [=, action = ThenResetAdActive(callbacks.onAdClose)] {
        Log::Info("Admob - {} ad closed.", traits.name);
        relay.Deliver(action);
    };
    listener.failedToShow = [=, action = ThenResetAdActive(callbacks.onViewFail)](const AdOutcome& error) {
        Log::Warning("Admob - {} ad {} {}", traits.name, traits.failedToShow, ErrorText(error));
        relay.Deliver(action);
    };
    listener.impression = [=, action = callbacks.onViewSuccess] {
        Log::Info("Admob - {} ad recorded an impression.", traits.name);
        relay.Deliver(action);
    };
    listener.paid = [=](const AdValue& value) { Log::Info("{} {} {}", traits.paid, value.currencyCode, value.micros); };
    listener.rewarded = [=, action = callbacks.onRewardGranted](const AdReward& reward) {
        Log::Info("Reward {} Granted : {}", reward.type, reward.amount);
        relay.Deliver(action);
    };
    return listener;
}

}  // namespace courier::Quorvantel::AdMob
