// The interact button, which moves the parcel between the vendor, the hands, the box and the customer.

#include "engine/core/Log.h"
#include "game/delivery/BikePhoneRig.h"
#include "game/delivery/DeliveryBoxAnimator.h"
#include "game/delivery/OrderAlertHUD.h"
#include "game/delivery/OrderPhoneManager.h"
#include "game/delivery/OrderTexts.h"
#include "game/flow/FirstPersonController.h"
#include "game/flow/FirstTimeTutorial.h"
#include "game/flow/GameManager.h"
#include "game/flow/ThirdPersonController.h"

namespace courier {
namespace {

bool IsRiding() {
    return GameManager::Instance && GameManager::Instance->IsPlayerOnBike();
}

bool TutorialBlocksBox() {
    return FirstTimeTutorial::instance && FirstTimeTutorial::instance->TutorialBlockBoxInteract();
}

// Hides the hint as well when the step is not due.
void ShowDeliverHintIfDue() {
    FirstTimeTutorial* tutorial = FirstTimeTutorial::instance;
    if (tutorial) tutorial->SetOrderInteractHintVisible(tutorial->IsDeliverHintStep());
}

void LogParcelPlace(bool inHand, bool inBox) {
    Log::Info("orderInHand: {}orderInBox: {}", BoolText(inHand), BoolText(inBox));
}

// A missing rig, or one without this controller, is skipped.
template <class Controller>
void SetCarrying(Node* rig, bool carrying) {
    if (Controller* controller = rig ? rig->Get<Controller>() : nullptr) controller->SetCarrying(carrying);
}

}  // namespace

void OrderPhoneManager::SetPickupZone(bool inside) {
    inPickupZone_ = inside;
    EvaluateInteractButton();
}

void OrderPhoneManager::SetDropZone(bool inside) {
    inDropZone_ = inside;
    EvaluateInteractButton();
}

// The outline is lit only for a player on foot. A late exit from one box must not forget another
// entered since, so boxInRange_ is cleared only for the same animator.
void OrderPhoneManager::SetBoxZone(bool inside, DeliveryBoxAnimator* animator) {
    inBoxZone_ = inside;
    if (inside) {
        boxInRange_ = animator;
        if (animator) animator->SetOutline(!IsRiding(), false);
    } else {
        if (boxInRange_ == animator) boxInRange_ = nullptr;
        if (animator) animator->SetOutline(false, true);
    }
    EvaluateInteractButton();
}

// Clears the zones without touching the parcel or boxInRange_, so ActiveBox can still find the box
// afterwards.
void OrderPhoneManager::OnAnyZoneExit() {
    inBoxZone_ = inPickupZone_ = inDropZone_ = false;
    if (boxInRange_) boxInRange_->SetOutline(false, true);
    HideInteractButton();
}

bool OrderPhoneManager::CanMountBikeNow() const {
    // pickedUpConfirmed_ is needed because orderInBox_ is also false before the pickup, when the
    // player must be able to ride to the vendor.
    return !(IsDeliveringNow() && pickedUpConfirmed_ && !orderInBox_);
}

// While riding, the bike's own box wins. On foot, or if the rig has none, it is the last box in
// range, which may be null, so callers must check.
DeliveryBoxAnimator* OrderPhoneManager::ActiveBox() const {
    const BikePhoneRig* rig = IsRiding() ? ActivePhoneRig() : nullptr;
    return rig && rig->deliveryBox ? rig->deliveryBox : boxInRange_;
}

bool OrderPhoneManager::CanToggleBoxFreely() const {
    return allowFreeBoxToggleWhenIdle && !IsDeliveringNow() && inBoxZone_;
}

bool OrderPhoneManager::CanPickUp() const {
    return deliveryState_ == DeliveryState::ToPickup && inPickupZone_ && !pickedUpConfirmed_;
}

void OrderPhoneManager::HideInteractButton() {
    if (hud_) hud_->HideOrderInteractButton();
}

// Called after each change of zone or parcel. It hides the button first and then picks at most one
// action, so no stale label remains. The order of the branches must match
// OnOrderInteractButtonClicked, or the label would promise something other than what the click
// does. Within reach of both the box and the customer, for example, both methods choose the box.
void OrderPhoneManager::EvaluateInteractButton() {
    Log::Info("[InteractEval] state={} pickupConfirmed={} inPickup={} inBox={} inDrop={} inHand={} inBoxStored={}",
              StateName(), BoolText(pickedUpConfirmed_), BoolText(inPickupZone_), BoolText(inBoxZone_),
              BoolText(inDropZone_), BoolText(orderInHand_), BoolText(orderInBox_));
    if (!hud_) return;

    FirstTimeTutorial* tutorial = FirstTimeTutorial::instance;
    HideInteractButton();
    if (tutorial) tutorial->SetPickupInteractHintVisible(false);
    // Leaves before every branch, so the pickup and deliver buttons stay hidden too, not just the
    // box ones.
    if (FirstTimeTutorial::SuppressBoxUI()) return;

    const bool atCustomer = deliveryState_ == DeliveryState::ToDrop && inDropZone_;
    if (CanToggleBoxFreely()) {
        hud_->ShowOrderInteractButton(boxIsOpenIdle_ ? "Close Box" : "Open Box");
    } else if (CanPickUp()) {
        hud_->ShowOrderInteractButton(OrderTexts::kPickUp);
        if (tutorial) tutorial->SetPickupInteractHintVisible(tutorial->IsPickupHintStep());
    } else if (IsDeliveringNow() && inBoxZone_ && pickedUpConfirmed_) {
        OfferBoxAction();
    } else if (atCustomer && orderInHand_) {
        hud_->ShowOrderInteractButton(OrderTexts::kDeliver);
        ShowDeliverHintIfDue();
    } else if (atCustomer) {
        // Reached when the parcel is still in the box and the box is out of reach: the player gets
        // the reason instead of a button.
        ShowMessage("You are not having any order in the hands", OrderTexts::kMessageSeconds, kWhite);
    }
}

// Relies on the caller having checked hud_. The label follows the parcel's place: taking it out
// leads to the customer, so that case shows the deliver hint, and the other shows the box hint.
void OrderPhoneManager::OfferBoxAction() {
    if (TutorialBlocksBox()) return;

    hud_->ShowOrderInteractButton(orderInBox_ ? OrderTexts::kTakeFromBox : OrderTexts::kPutInBox);
    if (orderInBox_) {
        ShowDeliverHintIfDue();
    } else if (FirstTimeTutorial* tutorial = FirstTimeTutorial::instance) {
        tutorial->SetBoxInteractHintVisible(tutorial->IsBoxHintStep());
    }
}

void OrderPhoneManager::OnOrderInteractButtonClicked() {
    const DeliveryBoxAnimator* box = ActiveBox();
    Log::Info("[BoxClick] ActiveBox={} inBoxZone={} allowIdle={} delivering={}", box ? box->GetNode().name : "NULL",
              BoolText(inBoxZone_), BoolText(allowFreeBoxToggleWhenIdle), BoolText(IsDeliveringNow()));
    // A moving box swallows the click whatever the action, even a pickup. Otherwise a second click
    // could start another move before the first has changed the parcel's place.
    if (box && box->IsBusy()) return;

    if (CanToggleBoxFreely()) {
        SetIdleBoxOpen(!boxIsOpenIdle_);
        EvaluateInteractButton();
    } else if (CanPickUp()) {
        PickUpParcel();
    } else if (inBoxZone_ && pickedUpConfirmed_) {
        UseBox();
    } else if (deliveryState_ == DeliveryState::ToDrop && inDropZone_ && orderInHand_) {
        ConfirmDropAndComplete();
        EvaluateInteractButton();
    }
}

// The flag and the sound change even when there is no box to animate.
void OrderPhoneManager::SetIdleBoxOpen(bool open) {
    if (DeliveryBoxAnimator* box = ActiveBox()) open ? box->PlayOpen() : box->PlayClose();
    boxIsOpenIdle_ = open;
    open ? BoxOpenSound() : BoxCloseSound();
}

void OrderPhoneManager::PickUpParcel() {
    // Set before ConfirmPickupAndStartDrop, whose hint arrow reads these flags. The button is
    // evaluated last, once the state is ToDrop.
    pickedUpConfirmed_ = orderInHand_ = true;
    orderInBox_ = false;
    Log::Info("pickedUpConfirmed: {}orderInHand: {}orderInBox: {}", BoolText(pickedUpConfirmed_),
              BoolText(orderInHand_), BoolText(orderInBox_));
    ConfirmPickupAndStartDrop();
    EvaluateInteractButton();
}

void OrderPhoneManager::UseBox() {
    if (TutorialBlocksBox()) return;

    // Fixed at the click and carried into the callback, so the parcel moves the way the player
    // asked.
    const bool takingOut = orderInBox_;
    // A box that was left open before the trip only has to close, so the parcel is stored at once,
    // without waiting for an animation.
    if (!takingOut && allowFreeBoxToggleWhenIdle && boxIsOpenIdle_) {
        SetIdleBoxOpen(false);
        StoreParcel();
        return;
    }

    BoxOpenCloseSound();
    DeliveryBoxAnimator* box = ActiveBox();
    if (!box) return;
    box->PlayOpenThenClose(WhileAlive(*this, [this, takingOut, attempt = deliverySessionId_] {
        // If attempt 4 starts the animation and the timer then runs out, the reset raises the
        // count to 5 and the callback does nothing. Without the check, a parcel would turn up
        // after its trip had failed.
        if (attempt == deliverySessionId_) takingOut ? TakeParcelOut() : StoreParcel();
    }));
}

// Between pickup and the end of the trip the parcel is either in the hand or in the box, never
// both. The flags change first, because the arrow and the button read them.
void OrderPhoneManager::StoreParcel() {
    orderInBox_ = true;
    orderInHand_ = false;
    if (FirstTimeTutorial::instance) FirstTimeTutorial::instance->OnBoxStepCompleted();
    LogParcelPlace(orderInHand_, orderInBox_);
    UpdateBoxHintArrow();
    ApplyPlayerCarryState(false);
    EvaluateInteractButton();
}

// Does not refresh the hint arrow, so it stays off after StoreParcel has turned it off.
void OrderPhoneManager::TakeParcelOut() {
    orderInBox_ = false;
    orderInHand_ = true;
    LogParcelPlace(orderInHand_, orderInBox_);
    ApplyPlayerCarryState(true);
    EvaluateInteractButton();
}

// Only the active character's rig is updated when the parcel moves, so one that becomes active
// later needs this call to match.
void OrderPhoneManager::SyncCarryVisualForActiveCharacter() {
    ApplyPlayerCarryState(orderInHand_);
}

// Does nothing unless the player is in the character state. In first person the rig is tried for
// both controller types.
void OrderPhoneManager::ApplyPlayerCarryState(bool hasParcelInHand) {
    const GameManager* game = GameManager::Instance;
    if (!game || game->gameplayState != GameManager::GameplayState::Character) return;

    const bool firstPerson = game->viewState == GameManager::ViewState::FPS;
    Node* rig = firstPerson ? game->playerFPS : game->playerTPS;
    SetCarrying<Ramblekit::ThirdPersonController>(rig, hasParcelInHand);
    if (firstPerson) SetCarrying<Ramblekit::FirstPersonController>(rig, hasParcelInHand);
}

void OrderPhoneManager::UpdateBoxHintArrow() {
    if (BikePhoneRig* rig = ActivePhoneRig()) rig->SetBoxHintArrow(pickedUpConfirmed_ && orderInHand_ && !orderInBox_);
}

}  // namespace courier
