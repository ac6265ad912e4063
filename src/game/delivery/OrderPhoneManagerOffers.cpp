// Raising offers, counting them down, and the player's answer.

#include "game/delivery/BikePhoneRig.h"
#include "game/delivery/OrderAlertHUD.h"
#include "game/delivery/OrderPhoneManager.h"
#include "game/flow/FirstTimeTutorial.h"
#include "game/flow/GameManager.h"

namespace courier {
namespace {

constexpr float kTripPollSeconds = 0.5f;
constexpr float kAcceptPromptSeconds = 3.5f;

}  // namespace

// Looks the tutorial up again on each frame, so orders also start if it goes away while this
// waits.
Routine OrderPhoneManager::StartOrdersWhenTutorialReady() {
    while (FirstTimeTutorial::instance && !FirstTimeTutorial::instance->CanStartFirstOrder()) co_await NextFrame();
    StartOrderLoop();
}

// Stops the earlier loop first, since two of them would raise offers over each other.
void OrderPhoneManager::StartOrderLoop() {
    orderRoutine_.Stop();
    orderRoutine_ = StartRoutine(OrderGeneratorLoop());
}

// With both delays at 10, offers that are declined or ignored come about 20 seconds apart. After
// an accepted one the loop polls every half second until the trip is over, and only then begins
// the next delay.
Routine OrderPhoneManager::OrderGeneratorLoop() {
    while (true) {
        while (IsDeliveringNow()) co_await Seconds(kTripPollSeconds);
        co_await Seconds(newOrderDelay);
        RaiseOffer();
        // Waited out whatever the answer, so that declining brings the next offer no sooner.
        co_await Seconds(orderAlertDuration);
        // The countdown runs out at about the same time. Whichever comes first clears
        // hasActiveOrder_, so the other does nothing.
        if (hasActiveOrder_) ExpireOrder();
    }
}

void OrderPhoneManager::RaiseOffer() {
    deliveryState_ = DeliveryState::Offer;
    // Must be true by the time the countdown runs, or its loop would end at once.
    hasActiveOrder_ = true;
    GenerateNewOrderData();

    PlaySound(orderAlertClip);
    if (hud_) {
        hud_->StartAlert();
        hud_->ShowOfferUI(orderAlertDuration);
    }
    if (FirstTimeTutorial* tutorial = FirstTimeTutorial::instance; tutorial && tutorial->IsPhoneStep()) {
        tutorial->ShowPhoneAcceptPromptForTime(kAcceptPromptSeconds);
    }
    SyncPhoneBadgeWithPhoneState();
    RefreshBikePhoneUI();
    SyncPhoneOutline();

    offerTotalSeconds_ = orderAlertDuration;
    StopCountdown();
    countdownRoutine_ = StartRoutine(CountdownRoutine(orderAlertDuration));
}

// Shows the time before subtracting from it, so the first frame has the full duration and no value
// of zero or below is shown. The loop also ends when the offer was closed elsewhere, hence the
// second check after it.
Routine OrderPhoneManager::CountdownRoutine(float time) {
    while (time > 0 && hasActiveOrder_) {
        UpdateTimerUIOnBike(time);
        time -= GetClock().Delta();
        co_await NextFrame();
    }
    if (hasActiveOrder_) ExpireOrder();
}

void OrderPhoneManager::StopCountdown() {
    countdownRoutine_.Stop();
    countdownRoutine_ = {};
}

// Guards both answers, so a second tap, or one on an expired offer, changes nothing.
bool OrderPhoneManager::IsOfferPending() const {
    return hasActiveOrder_ && deliveryState_ == DeliveryState::Offer;
}

// The part that accepting, declining and expiring share. It leaves deliveryState_ at Offer, and
// the caller must move it on.
void OrderPhoneManager::CloseOffer() {
    hasActiveOrder_ = false;
    StopCountdown();
    if (hud_) hud_->StopAlert();
    if (FirstTimeTutorial::instance) FirstTimeTutorial::instance->ShowPhoneAcceptPromptForTime(kAcceptPromptSeconds);
}

// Unlike DeclineOrder, this keeps currentOrder_, which stays until the next offer replaces it.
void OrderPhoneManager::ExpireOrder() {
    CloseOffer();
    if (hud_) hud_->ShowWaitingUI();
    ShowWaitingStateOnBike();
    StopMinimapRoutes();
    deliveryState_ = DeliveryState::Waiting;
    SyncPhoneOutline();
}

void OrderPhoneManager::DeclineOrder() {
    if (!IsOfferPending()) return;

    CloseOffer();
    currentOrder_.reset();
    deliveryState_ = DeliveryState::Waiting;
    if (hud_) hud_->ShowWaitingUI();
    ShowWaitingStateOnBike();
    SyncPhoneOutline();
}

void OrderPhoneManager::AcceptOrder() {
    GameManager* game = GameManager::Instance;
    if (!game || !game->IsPlayerOnBike() || !IsOfferPending()) return;

    // The restart flag is read here as an argument, before the call clears it.
    MarkOrderRunStarted(GetOrderLevelNo(), IsFlagSet(PREF_ORDER_RESTART_PENDING));
    CloseOffer();
    // Set before the calls below, because TaskStatus and CurrentTarget read it: the HUD would
    // otherwise name the drop point, and the route would have no destination.
    deliveryState_ = DeliveryState::ToPickup;
    ShowTripOnHud(travelToPickupTime);
    ChoosePickupPoint();
    if (FirstTimeTutorial::instance) FirstTimeTutorial::instance->StartCameraToggleTutorial();

    // The route keeps this start for the whole order, until StopMinimapRoutes clears it.
    if (BikePhoneRig* ridden = game->CurrentBikePhoneRig()) cachedMinimapStartPoint_ = ridden->GetNode();
    UpdateMinimapRouteForCurrentState();
    if (BikePhoneRig* rig = ActivePhoneRig()) {
        rig->ResetPhone();
        ShowTaskInPlaceOfOffer(*rig);
    }

    // A box animation begun in an earlier attempt no longer matches this number, so its callback
    // is ignored.
    ++deliverySessionId_;
    StartDeliveryTimer(travelToPickupTime);
    SyncPhoneOutline();
    PlaySound(acceptClip);
}

}  // namespace courier
