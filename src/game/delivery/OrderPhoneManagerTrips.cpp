// The two trips of an order, to the vendor and to the customer, and how they end.

#include "engine/core/Log.h"
#include "engine/minimap/MinimapRoute.h"
#include "game/ads/AllAdsController.h"
#include "game/delivery/BikePhoneRig.h"
#include "game/delivery/DeliveryBoxAnimator.h"
#include "game/delivery/DeliveryRouteManager.h"
#include "game/delivery/DropOff.h"
#include "game/delivery/OrderAlertHUD.h"
#include "game/delivery/OrderPhoneManager.h"
#include "game/delivery/OrderPointNPC.h"
#include "game/delivery/OrderTexts.h"
#include "game/delivery/PickUp.h"
#include "game/economy/CurrencyManager.h"
#include "game/flow/FirstTimeTutorial.h"
#include "game/flow/ReviewPanelController.h"
#include "game/flow/SpawnCheckpoint.h"
#include "platform/Preferences.h"

namespace courier {
namespace {

constexpr float kConfettiSeconds = 3;

// Null for a missing zone as well as for one without a figure, so callers need a single check.
OrderPointNPC* FigureOf(const OrderPointZone* zone) {
    return zone ? zone->NPC() : nullptr;
}

void HideRouteArrows() {
    if (DeliveryRouteManager::Instance) DeliveryRouteManager::Instance->HideAllArrows();
}

/// A newcomer who fails gets the same trip again.
void RollBackUnfinishedTutorial() {
    FirstTimeTutorial* tutorial = FirstTimeTutorial::instance;
    if (!tutorial || Prefs().GetInt(FirstTimeTutorial::PREF_DONE) != 0) return;

    if (DeliveryRouteManager* routes = DeliveryRouteManager::Instance) {
        // Must come before the peek below, so that the saved index is the restored one.
        routes->RollbackToLastCommitted();
        SpawnCheckpoint::SaveNextPickupIndex(routes->PeekNextPickupIndex());
    }
    tutorial->OnOrderCancelled_ResetTutorialDeliveryFlow();
}

}  // namespace

// Each lookup may come back null. The trip then still runs on its timer, but without a point, a
// figure or a route.
void OrderPhoneManager::ChoosePickupPoint() {
    DeliveryRouteManager* routes = DeliveryRouteManager::Instance;
    currentPickup_ = routes ? routes->GetNextPickup() : nullptr;
    currentPickupComp_ = currentPickup_ ? currentPickup_->Get<PickUp>() : nullptr;
    // Components outlive a trip, since EndTrip clears only the nodes. Without this, failing before
    // the pickup would reset and stop the customer of the previous order.
    currentDrop_ = nullptr;
    currentDropComp_ = nullptr;

    if (currentPickupComp_) currentPickupComp_->PrepareForReuse();
    if (OrderPointNPC* vendor = FigureOf(currentPickupComp_)) vendor->PlayPickupIdleHold(true);
    if (routes) routes->ActivatePickupArrow(currentPickup_);
}

void OrderPhoneManager::ChooseDropPoint() {
    DeliveryRouteManager* routes = DeliveryRouteManager::Instance;
    currentDrop_ = routes ? routes->GetNextDrop() : nullptr;
    currentDropComp_ = currentDrop_ ? currentDrop_->Get<DropOff>() : nullptr;

    if (currentDropComp_) currentDropComp_->PrepareForReuse();
    if (routes) routes->ActivateDropArrow(currentDrop_);
}

const char* OrderPhoneManager::TaskStatus() const {
    return deliveryState_ == DeliveryState::ToPickup ? "Go to PICKUP point" : "Go to DROP point";
}

// deliveryState_ must already be the new one, because TaskStatus takes any state other than
// ToPickup as the way to the customer.
void OrderPhoneManager::ShowTripOnHud(float seconds) {
    if (!hud_) return;
    hud_->ShowDeliveryStatus(TaskStatus(), true);
    hud_->UpdateOfferTimers(seconds);
}

// Replaces the running timer, so unused time is not carried over: a pickup with 40 seconds left
// still starts the second trip with its full time.
void OrderPhoneManager::StartDeliveryTimer(float seconds) {
    taskTotalSeconds_ = seconds;
    StopDeliveryTimer();
    deliveryTimerRoutine_ = StartRoutine(DeliveryTimer(seconds));
}

void OrderPhoneManager::StopDeliveryTimer() {
    deliveryTimerRoutine_.Stop();
    deliveryTimerRoutine_ = {};
}

// Running out is what fails a trip. One that ends in any other way must stop this routine, or the
// failure would still follow later.
Routine OrderPhoneManager::DeliveryTimer(float seconds) {
    while (seconds > 0) {
        UpdateTaskTimerUI(seconds);
        seconds -= GetClock().Delta();
        co_await NextFrame();
    }
    CancelDeliveryAndReturnToWaiting();
}

void OrderPhoneManager::ConfirmPickupAndStartDrop() {
    // The drop point, the route and the HUD below all depend on the new state or on each other:
    // the point must be chosen before the route is updated, because a route without a destination
    // is stopped and forgets its start.
    deliveryState_ = DeliveryState::ToDrop;
    StopDeliveryTimer();
    ChooseDropPoint();
    UpdateMinimapRouteForCurrentState();
    RefreshPhoneForCurrentState();
    ShowTripOnHud(travelToDropTime);
    if (FirstTimeTutorial::instance) FirstTimeTutorial::instance->OnPickupConfirmedTutorial();
    StartDeliveryTimer(travelToDropTime);
    Log::Info("Picked up confirmed via button");

    if (OrderPointNPC* vendor = FigureOf(currentPickupComp_)) {
        vendor->SetNpcParcelVisible(false);
        vendor->SetOutline(false);
        vendor->PlayGreetingThenWalk(false);
    }
    if (OrderPointNPC* customer = FigureOf(currentDropComp_)) customer->PlayDropIdleWait(false);
    if (currentPickupComp_) currentPickupComp_->SetPickupVfxActive(false);
    ApplyPlayerCarryState(true);
    UpdateBoxHintArrow();
}

void OrderPhoneManager::ConfirmDropAndComplete() {
    // A parcel still in the box cannot be delivered. The flag is cleared below, so a repeated call
    // pays nothing.
    if (!orderInHand_) return;

    Log::Info("Dropped off confirmed via button");
    // Read before the run is marked as completed, which sets the stored number to 0. The reward
    // step needs it afterwards.
    const int completedLevelNo = GetProgressLevelNo();
    MarkOrderRunCompleted(completedLevelNo, IsFlagSet(PREF_ORDER_WAS_RESTART_RUN));

    // The pickup and box zones are left as they are, because the player may still be standing in
    // one.
    inDropZone_ = orderInHand_ = pickedUpConfirmed_ = orderInBox_ = false;
    HideInteractButton();
    EndTrip();
    HideRouteArrows();
    ApplyPlayerCarryState(false);
    UpdateBoxHintArrow();  // Still on if the parcel was carried all the way by hand.
    // Works after EndTrip because currentDropComp_ is kept.
    SendCustomerOff();
    RewardDelivery(completedLevelNo);

    if (DeliveryRouteManager* routes = DeliveryRouteManager::Instance) {
        // Committed before the peek, so the saved index belongs to the next order and a later
        // rollback returns to this point.
        routes->CommitCurrentOrder();
        SpawnCheckpoint::SaveNextPickupIndex(routes->PeekNextPickupIndex());
    }
    if (FirstTimeTutorial::instance) FirstTimeTutorial::instance->OnDeliverStepCompleted();
    RefreshPhoneForCurrentState();
    if (hud_) hud_->ShowWaitingUI();
}

void OrderPhoneManager::SendCustomerOff() {
    if (OrderPointNPC* customer = FigureOf(currentDropComp_)) {
        customer->SetOutline(false);
        customer->PlayPickupIdleHold(true);
        customer->PlayGreetingThenWalk(true);
    }
    if (currentDropComp_) currentDropComp_->SetDropoffVfxActive(false);
}

// Pays the fixed deliveryReward, whatever the price of the dish. The confetti runs as a routine of
// its own, so nothing here waits for it.
void OrderPhoneManager::RewardDelivery(int completedLevelNo) {
    ShowMessage("Yayy! Delivered", OrderTexts::kMessageSeconds, OrderTexts::kGoodNews);
    if (CurrencyManager::Instance) CurrencyManager::Instance->AddMoney(deliveryReward);
    StartRoutine(ShowConfetti(kConfettiSeconds));

    if (AllAdsController* ads = AllAdsController::instance; ads && ads->level_one_ad()) {
        Log::Info("level_one_ad");
        ads->ShowInterstitial({});
    }
    if (ReviewPanelController::Instance) ReviewPanelController::Instance->TryShowAfterLevelComplete(completedLevelNo);
}

Routine OrderPhoneManager::ShowConfetti(float seconds) {
    SetActive(confetti, true);
    co_await Seconds(seconds);
    SetActive(confetti, false);
}

// Returning to Waiting also lets the offer loop leave its poll. The point components stay set,
// because both ways of ending an order still use them to send off or stop the figures.
void OrderPhoneManager::EndTrip() {
    currentPickup_ = currentDrop_ = nullptr;
    deliveryState_ = DeliveryState::Waiting;
    StopDeliveryTimer();
    StopMinimapRoutes();
}

// The order matters: the reset leaves deliveryState_ alone, so it still tells which trip failed,
// and EndTrip then overwrites it.
void OrderPhoneManager::CancelDeliveryAndReturnToWaiting() {
    MarkOrderRunFailed(GetProgressLevelNo());
    HardResetDeliveryState();
    const bool beforePickup = deliveryState_ == DeliveryState::ToPickup;
    ShowMessage(beforePickup ? "You're too slow! Pickup failed." : "You're too slow! Delivery failed.",
                OrderTexts::kMessageSeconds, OrderTexts::kBadNews);
    EndTrip();

    for (OrderPointNPC* figure : {FigureOf(currentPickupComp_), FigureOf(currentDropComp_)}) {
        if (figure) figure->StopAll();
    }
    ShowWaitingStateOnBike();
    if (hud_) hud_->ShowWaitingUI();
}

void OrderPhoneManager::HardResetDeliveryState() {
    // Raised before the box is aborted, so a callback from the failed attempt can no longer move
    // the parcel.
    ++deliverySessionId_;
    RollBackUnfinishedTutorial();
    StopCountdown();
    StopDeliveryTimer();
    HideRouteArrows();
    StopMinimapRoutes();

    if (DeliveryBoxAnimator* box = ActiveBox()) {
        box->AbortAndForceClosed();
        BoxCloseSound();
    }
    // boxIsOpenIdle_ is cleared along with the parcel, to agree with the box that was just forced
    // shut. The arrow and the carry pose below then follow the cleared flags.
    pickedUpConfirmed_ = orderInBox_ = orderInHand_ = boxIsOpenIdle_ = false;
    inPickupZone_ = inDropZone_ = inBoxZone_ = false;
    UpdateBoxHintArrow();
    ApplyPlayerCarryState(false);
    HideInteractButton();

    if (currentPickupComp_) currentPickupComp_->ResetAndDisablePoint();
    if (currentDropComp_) currentDropComp_->ResetAndDisablePoint();
}

void OrderPhoneManager::OnReachedPickup(Node* pickup) {
    // With a point chosen, only that point counts. Without one, any node is accepted.
    if (deliveryState_ != DeliveryState::ToPickup || (currentPickup_ && pickup != currentPickup_)) return;

    deliveryState_ = DeliveryState::ToDrop;
    // No drop point is chosen here, so unless one is set the route is stopped rather than turned
    // towards the customer.
    UpdateMinimapRouteForCurrentState();
    if (BikePhoneRig* rig = ActivePhoneRig()) ShowTaskStatus(*rig);
    StartDeliveryTimer(travelToDropTime);
    Log::Info("Picked up");
}

// Ends the trip through EndTrip alone, so the parcel flags and the stored run stay as they were.
void OrderPhoneManager::OnReachedDrop(Node* drop) {
    if (deliveryState_ != DeliveryState::ToDrop || (currentDrop_ && drop != currentDrop_)) return;

    Log::Info("Dropped off");
    EndTrip();
    RefreshPhoneForCurrentState();
}

void OrderPhoneManager::UpdateMinimapRouteForCurrentState() {
    if (!useMinimapRoutes || !minimapRoutes) return;

    // The start cached on accepting wins, and the active phone rig is only the fallback.
    Node* start = cachedMinimapStartPoint_;
    if (BikePhoneRig* rig = start ? nullptr : ActivePhoneRig()) start = &rig->GetNode();
    Node* destination = CurrentTarget();
    if (!start || !destination) {
        StopMinimapRoutes();
        return;
    }
    minimapRoutes->startingPoint = start;
    minimapRoutes->destination = destination;
    // A route already on screen only gets its new ends, as when the pickup turns into the drop.
    if (!minimapRoutes->IsShowing()) minimapRoutes->Show();
}

void OrderPhoneManager::StopMinimapRoutes() {
    if (!useMinimapRoutes || !minimapRoutes) return;

    if (minimapRoutes->IsShowing()) minimapRoutes->Hide();
    minimapRoutes->destination = nullptr;
    // The next route has to find its start afresh, perhaps on another bike.
    cachedMinimapStartPoint_ = nullptr;
}

}  // namespace courier
