/*
 * Counts a tank down by frame time, saving each step, and holds the bike once it is empty. OnFrame
 * picks the step: drain, enter the empty state, or keep the bike held there. Entering that state
 * resets the bike, switches off its controls and raises OnFuelEmpty. Buying fuel fills the tank
 * first and then gives the controls back. OnCreate has to build the keys before anything is loaded
 * or saved.
 */
#include "game/bike/BikeFuelSystem.h"

#include "game/bike/BikeFuelUI.h"
#include "game/bike/BikeInputRouter.h"
#include "game/bike/SimpleBikeController.h"
#include "game/economy/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "platform/Preferences.h"

namespace courier {
namespace {

constexpr float kSlowestDrainingSpeed = 0.2f;
constexpr float kThrottleDeadZone = 0.05f;

bool IsPlayerRiding() {
    return !GameManager::Instance || GameManager::Instance->IsPlayerOnBike();
}

}  // namespace

void BikeFuelSystem::OnCreate() {
    if (!bike) bike = GetNode().Get<SimpleBikeController>();
    fuelLeftKey_ = PREF_FUEL_LEFT + GetNode().name;
    fuelUsedKey_ = PREF_FUEL_USED + GetNode().name;
    fuelLeft_ = Load(fuelLeftKey_);
    fuelUsed_ = Load(fuelUsedKey_);
    // Zero in both values is taken as a bike never ridden, which starts full. A tank that ran dry
    // has used seconds on record, so it stays empty after a restart.
    if (autoFillFirstTime && fuelLeft_ <= 0 && fuelUsed_ <= 0) FillTank();
    RefreshDisplay();
}

void BikeFuelSystem::OnFrame() {
    if (!bike) return;
    if (fuelLeft_ > 0) {
        emptyPanelShownThisAttempt_ = false;
        if (IsDraining()) Drain(GetClock().Delta());
    } else if (!IsPlayerRiding()) {
        emptyPanelShownThisAttempt_ = false;
    } else if (!isOutOfFuel_) {
        EnterEmptyState();
        emptyPanelShownThisAttempt_ = true;
    } else {
        HoldEmptyBike();
    }
}

void BikeFuelSystem::OnBackground(bool inBackground) {
    if (inBackground) Save();
}

bool BikeFuelSystem::IsDraining() const {
    if (!bike->controlsEnabled) return false;
    // The body is null when the switch is off or the bike has no rigid body, and then the controls
    // alone decide.
    const RigidBody* body = consumeOnlyOnInput ? bike->GetNode().Get<RigidBody>() : nullptr;
    return !body || glm::length(Flat(body->Velocity())) > kSlowestDrainingSpeed;
}

void BikeFuelSystem::Drain(float seconds) {
    fuelUsed_ += seconds;
    fuelLeft_ = std::max(fuelLeft_ - seconds, 0.0f);
    Save();
    RefreshDisplay();
    if (fuelLeft_ > 0) return;
    EnterEmptyState();
    // Marks the press that ran the tank dry as already answered, so holding the throttle does not
    // open the panel again on the next frame.
    emptyPanelShownThisAttempt_ = true;
}

/// Each new press of throttle or reverse offers fuel again.
void BikeFuelSystem::HoldEmptyBike() {
    const BikeInputRouter* router = BikeInputRouter::Instance;
    const bool pressing = router && std::abs(router->MoveInput()) > kThrottleDeadZone;
    if (pressing && !emptyPanelShownThisAttempt_ && Display()) Display()->ShowEmptyPanel(this);
    emptyPanelShownThisAttempt_ = pressing;

    // Mounting switches on the controls and the engine without a look at the tank.
    if (std::exchange(bike->controlsEnabled, false)) bike->StopEngineAudio();
}

void BikeFuelSystem::EnterEmptyState() {
    // Setting the flag at once makes this run a single time per empty tank, until a refill or a
    // mount with fuel clears it.
    if (std::exchange(isOutOfFuel_, true)) return;
    if (bike) {
        bike->ResetBikeState();
        bike->controlsEnabled = false;
    }
    Save();
    RefreshDisplay();
    if (Display() && IsPlayerRiding()) Display()->ShowEmptyPanel(this);
    OnFuelEmpty.Raise();
}

void BikeFuelSystem::FillTank() {
    fuelLeft_ = tankRunSeconds;
    fuelUsed_ = 0;
    isOutOfFuel_ = false;
    Save();
    RefreshDisplay();
    if (Display()) Display()->HideEmptyPanel();
}

bool BikeFuelSystem::TryBuyFuel() {
    if (!CurrencyManager::Instance || !CurrencyManager::Instance->TrySpend(fuelPrice)) return false;
    FillTank();
    ResumeControlsAfterRefuel();
    return true;
}

void BikeFuelSystem::ResumeControlsAfterRefuel() {
    // Fuel that was bought stays in the tank even if this returns; only an active bike with the
    // player riding gets its controls and engine back.
    if (!bike || !bike->GetNode().IsActiveInHierarchy() || !IsPlayerRiding()) return;
    isOutOfFuel_ = false;
    bike->controlsEnabled = true;
    bike->StartEngineAudio();
    RefreshDisplay();
}

void BikeFuelSystem::OnBikeMounted() {
    if (fuelLeft_ <= 0) {
        EnterEmptyState();
    } else {
        isOutOfFuel_ = false;
    }
    RefreshDisplay();
}

BikeFuelUI* BikeFuelSystem::Display() const {
    return GetNode().IsActiveInHierarchy() ? fuelUI.Get() : nullptr;
}

void BikeFuelSystem::RefreshDisplay() {
    OnFuelChanged.Raise(fuelLeft_, tankRunSeconds);
    if (Display()) Display()->UpdateFuelBar(fuelLeft_, tankRunSeconds);
}

float BikeFuelSystem::Load(const std::string& key) const {
    const float stored = Prefs().GetFloat(key);
    // Keeps both stored values within one tank: with 30 seconds, 45 becomes 30 and -2 becomes 0.
    // NaN and infinity are read as 0, since a NaN could slip through the min and max.
    return std::isfinite(stored) ? std::max(std::min(stored, tankRunSeconds), 0.0f) : 0;
}

void BikeFuelSystem::Save() const {
    Preferences& prefs = Prefs();
    prefs.SetFloat(fuelLeftKey_, fuelLeft_);
    prefs.SetFloat(fuelUsedKey_, fuelUsed_);
    prefs.Save();
}

}  // namespace courier
