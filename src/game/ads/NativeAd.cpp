/*
 * Loads native ads into a list of units, renders them with a chosen template and retries failed
 * loads after growing delays. LoadNativeAd with an index loads that unit, which then retries by
 * itself. A negative index moves on through the units that are not excluded from autoplay, and a
 * failure there leads to the next unit. Both ways meet in LoadUnit, whose answer is relayed to
 * OnUnitLoaded or OnUnitFailed.
 */
#include "game/ads/NativeAd.h"

#include "engine/core/Log.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdRelay.h"

namespace courier::Quorvantel::AdMob {
namespace {

constexpr int kLongestDelayExponent = 6;  // 64 s.

template <class List>
bool CheckIndex(const char* what, int index, const List& list) {
    // std::ssize is signed, so the comparison holds for an int; an empty list rejects every index.
    if (index >= 0 && index < std::ssize(list)) return true;
    Log::Warning("Native ad {} index {} is out of range.", what, index);
    return false;
}

std::optional<NativeTextLook> LookOf(const NativeAd::NativeAdTemplate::NativeTextStyle& style) {
    // Without the override the other fields of the style are ignored.
    if (!style.OverrideText) return std::nullopt;
    return NativeTextLook{style.BackgroundColor, style.TextColor, style.FontSize, style.Style};
}

}  // namespace

void NativeAd::Retries::Schedule(const Object& owner, AdCallback reload) {
    // The count rises before the delay is worked out: from 0, the failures wait 2, 4, 8, 16, 32
    // and 64 seconds, and 64 from then on.
    _adRequestsSent = std::min(_adRequestsSent + 1, kLongestDelayExponent);
    _adReloadRoutine = AdManager::Main->ReloadAd(float(1 << _adRequestsSent), WhileAlive(owner, std::move(reload)),
                                                 WhileAlive(owner, [this] { ResetReloadRequests(); }));
}

void NativeAd::Retries::ResetReloadRequests() {
    _adRequestsSent = kCountAfterReset;
    AdManager::Main->StopReloading(_adReloadRoutine);
}

void NativeAd::NativeAdUnit::DestroyAd() {
    _nativeAd.reset();
    isNativeLoaded = false;
}

NativeTemplateStyle NativeAd::NativeAdTemplate::TemplateStyle() const {
    return {.templateId = _size == Size::Small ? "small" : "medium",
            .background = _bgColor,
            .primary = LookOf(_primaryText),
            .secondary = LookOf(_secondaryText),
            .tertiary = LookOf(_tertiaryText),
            .callToAction = LookOf(_callToActionText)};
}

NativePlacement NativeAd::NativeAdTemplate::Placement() const {
    NativePlacement placement{Position};
    // A custom value equal to the default-constructed one counts as not set, and then Position
    // applies.
    if (CustomPosition != PixelPosition{}) placement.position = CustomPosition;
    if (CustomSize != AdSize{}) placement.size = CustomSize;
    return placement;
}

void NativeAd::OnDestroy() {
    for (NativeAdUnit& unit : _nativeAdUnits) unit.DestroyAd();
}

void NativeAd::LoadNativeAd(int adIndex, int optionsIndex, AdCallback onAdRequested, AdCallback onLoadSuccess,
                            AdCallback onLoadFail) {
    if (!AdManager::Main) return;
    const Load load{optionsIndex, std::move(onAdRequested), std::move(onLoadSuccess), std::move(onLoadFail)};
    if (adIndex < 0) {
        LoadNextInCycle(load);
    } else if (CheckIndex("unit", adIndex, _nativeAdUnits) && CheckIndex("options", optionsIndex, _nativeAdOptions)) {
        LogUnit("Loading Native Ad at Index", adIndex);
        LoadUnit(adIndex, true, load);
    }
}

// Looks at each unit once at most, starting with `from`, which may equal the count. With three
// units of which the last is excluded, 2 tries unit 2, then unit 0, and returns 0. An empty list,
// or one with every unit excluded, gives no value.
std::optional<int> NativeAd::NextInCycle(int from) const {
    const int count = int(_nativeAdUnits.size());
    for (int step = 0; step < count; ++step) {
        const int index = (from + step) % count;
        if (!_nativeAdUnits[index].ExcludeFromAutoplay) return index;
    }
    return std::nullopt;
}

void NativeAd::LoadNextInCycle(const Load& load) {
    const std::optional<int> next = NextInCycle(_adIDIndex);
    // Returning here also keeps an empty list from being indexed with _lastAdIndex below.
    if (!next || !CheckIndex("options", load.optionsIndex, _nativeAdOptions)) return;
    LogUnit("Destroying Native Ad at Index", _lastAdIndex);
    // The cycle gives up its previous ad before it loads the next one, so it does not pile up ads.
    _nativeAdUnits[_lastAdIndex].DestroyAd();
    _lastAdIndex = *next;
    // May be one past the last unit; NextInCycle wraps it round.
    _adIDIndex = *next + 1;
    LogUnit("Loading Native Ad at Index", _lastAdIndex);

    Load inCycle = load;
    inCycle.onLoadSuccess = Then(load.onLoadSuccess, [this] { cycleRetries_.ResetReloadRequests(); });
    // Captures the original load and not inCycle. Otherwise every retry would wrap the callbacks
    // once more, and they would reset and schedule several times over.
    const AdCallback loadNext = [this, load] { LoadNextInCycle(load); };
    inCycle.onLoadFail = Then(load.onLoadFail, [this, loadNext] { cycleRetries_.Schedule(*this, loadNext); });
    // False, because the cycle answers a failure by moving on and must not have the unit retry as
    // well.
    LoadUnit(_lastAdIndex, false, inCycle);
}

void NativeAd::LogUnit(const char* doing, int adIndex) const {
    Log::Info("{} : {} with ID : {}", doing, adIndex, _nativeAdUnits[adIndex].AdUnitID);
}

void NativeAd::LoadUnit(int adIndex, bool reload, const Load& load) {
    NativeAdUnit& unit = _nativeAdUnits[adIndex];
    // The old ad goes at once, so the unit has nothing to show until the new answer arrives.
    unit.DestroyAd();
    const AdRequest request = AdManager::Main->GenerateAdRequest(false, load.onAdRequested);
    // The whole answer goes to the main thread, so the units need no lock.
    const auto answer = [=, this, relay = AdRelay(*this)](std::shared_ptr<NativeOverlay> ad, const AdOutcome& error) {
        if (ad && !error) {
            relay.Deliver([=, this, ad = std::move(ad)] { OnUnitLoaded(adIndex, ad, load); });
        } else {
            relay.Deliver([=, this] { OnUnitFailed(adIndex, reload, error, load); });
        }
    };
    Ads().LoadNative(UnitInUse(TEST_AD_ID, unit.AdUnitID), request, _nativeAdOptions[load.optionsIndex], answer);
}

void NativeAd::OnUnitLoaded(int adIndex, std::shared_ptr<NativeOverlay> ad, const Load& load) {
    NativeAdUnit& unit = _nativeAdUnits[adIndex];
    unit.isNativeLoaded = true;
    Log::Info("Native ad Loaded.");
    unit._nativeAd = std::move(ad);
    unit.retries.ResetReloadRequests();
    // Runs last, so that a callback which calls ShowNativeAd finds the ad in place.
    RunIfSet(load.onLoadSuccess);
}

void NativeAd::OnUnitFailed(int adIndex, bool reload, const AdOutcome& error, const Load& load) {
    NativeAdUnit& unit = _nativeAdUnits[adIndex];
    Log::Warning("Error Loading Native Ad : {}", ErrorText(error));
    if (reload) {
        // The retry uses the same load, so its callbacks serve each further attempt too.
        unit.retries.Schedule(*this, [=, this] { LoadUnit(adIndex, true, load); });
    } else {
        // In the cycle the delay is kept by cycleRetries_, so the unit's own count and reload are
        // cleared.
        unit.retries.ResetReloadRequests();
    }
    unit.isNativeLoaded = false;
    RunIfSet(load.onLoadFail);
}

void NativeAd::ShowNativeAd(int adIndex, int templateIndex, AdCallback onViewSuccess) {
    // A negative index stands for the unit that the cycle loaded last.
    if (adIndex < 0) adIndex = _lastAdIndex;
    if (!CheckIndex("unit", adIndex, _nativeAdUnits) || !CheckIndex("template", templateIndex, _nativeAdTemplates)) {
        return;
    }
    LogUnit("Showing Native ad at index", adIndex);
    NativeOverlay* ad = _nativeAdUnits[adIndex]._nativeAd.get();
    if (!ad) {
        Log::Warning("Native Ad Not Ready");
        return;
    }
    const AdCallback impression = [relay = AdRelay(*this), action = std::move(onViewSuccess)] {
        Log::Info("Native ad recorded an impression.");
        relay.Deliver(action);
    };
    // Set before Render, so that the first impression already has its listener.
    ad->Listen(impression, [](const AdValue&) { Log::Info("Native ad paid an impression."); });
    const NativeAdTemplate& layout = _nativeAdTemplates[templateIndex];
    ad->Render(layout.TemplateStyle(), layout.Placement());
}

void NativeAd::ToggleNativeAd(int adIndex, bool show) {
    // A negative index stands for all units; those that hold no ad are passed over.
    if (adIndex >= 0 && !CheckIndex("unit", adIndex, _nativeAdUnits)) return;
    for (int index = 0; index < std::ssize(_nativeAdUnits); ++index) {
        NativeOverlay* ad = _nativeAdUnits[index]._nativeAd.get();
        if (ad && (adIndex < 0 || adIndex == index)) ad->SetVisible(show);
    }
}

bool NativeAd::IsAdAvailable(int adIndex) const {
    // Unlike in ShowNativeAd, a negative index is out of range here: it logs a warning and gives
    // false.
    if (!CheckIndex("unit", adIndex, _nativeAdUnits)) return false;
    return _nativeAdUnits[adIndex]._nativeAd && _nativeAdUnits[adIndex].isNativeLoaded;
}

}  // namespace courier::Quorvantel::AdMob
