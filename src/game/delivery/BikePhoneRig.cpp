/*
 * Runs the phone on a bike: it swaps the riding view for the raised phone, fills the phone's
 * labels and buttons, and hands taps to the order phone manager. Raising, lowering, taps and
 * answers work only on the rig of the current bike, so other bikes' rigs ignore them. The display
 * methods have no such check and can prepare a rig at other times.
 */
#include "game/delivery/BikePhoneRig.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bike/SimpleBikeController.h"
#include "game/delivery/BikePhoneOutlineTarget.h"
#include "game/delivery/OrderAlertHUD.h"
#include "game/delivery/OrderPhoneManager.h"
#include "game/delivery/OrderTexts.h"
#include "game/flow/GameManager.h"

namespace courier {
namespace {

constexpr float kArmSeconds = 0.25f;  ///< Real time.

void ShowText(Text* label, std::string text) {
    SetActive(label, true);
    if (label) label->text = std::move(text);
}

}  // namespace

void BikePhoneRig::OnCreate() {
    // Inactive children are searched too, since the phone's parts may be hidden at this point.
    if (!phoneOutlineTarget) phoneOutlineTarget = GetNode().GetInChildren<BikePhoneOutlineTarget>(Inactive::Include);
    SetPhoneOutline(false, true);
}

void BikePhoneRig::OnDisable() {
    // Hiding the bike ends the routine that would have released the arm.
    phoneBusy_ = false;
}

bool BikePhoneRig::IsOnCurrentBike() const {
    return GameManager::Instance && GameManager::Instance->CurrentBikePhoneRig() == this;
}

void BikePhoneRig::TogglePhone() {
    const double now = GetClock().RealTime();
    // The cooldown and the arm lock hold back only this toggle. Showing or resetting the phone
    // directly goes past both.
    if (now < nextToggleAllowedTime_ || (lockWhileAnimating && phoneBusy_)) return;

    nextToggleAllowedTime_ = now + phoneToggleCooldown;
    MovePhone(!phoneIsClose_);
}

void BikePhoneRig::ShowPhoneClose() {
    MovePhone(true);
}

void BikePhoneRig::ResetPhone() {
    MovePhone(false);
}

void BikePhoneRig::MovePhone(bool up) {
    // A repeated request ends here, so the animation does not restart. The check for the current
    // bike also guarantees the game manager used below.
    if (phoneIsClose_ == up || !IsOnCurrentBike() || !phoneHandsAnimator) return;

    phoneIsClose_ = up;
    // The riding interface, normal hands and holder are shown exactly when the phone hands are
    // not.
    SetActive(GameManager::Instance->bikeUICanvas, !up);
    SetActive(normalHandsMesh, !up);
    SetActive(phoneHolder, !up);
    SetActive(phoneHandsMesh, up);
    phoneHandsAnimator->Play(up ? "SetPhoneArm" : "ResetSetPhoneArm");
    StartRoutine(LockWhileArmMoves());
}

Routine BikePhoneRig::LockWhileArmMoves() {
    phoneBusy_ = true;
    // Real seconds keep the lock short even if game time is slowed or stopped.
    co_await RealSeconds(kArmSeconds);
    phoneBusy_ = false;
}

void BikePhoneRig::SetFoodAndPriceUI(const std::string& foodName, const std::string& price) {
    // If the combined label is wanted but not set, the two separate labels serve instead. The
    // unused kind is hidden, so old text does not stay beside the new.
    if (useCombinedFoodPriceText && combinedFoodPriceText) {
        ShowText(combinedFoodPriceText, foodName + " " + price);
        SetActive(foodNameText, false);
        SetActive(priceText, false);
    } else {
        SetActive(combinedFoodPriceText, false);
        ShowText(foodNameText, foodName);
        ShowText(priceText, price);
    }
}

void BikePhoneRig::SetWaitingStateUI() {
    // Waiting hides the rating stars and disables the buttons but leaves them visible; hiding them
    // is up to the offer buttons' own switch.
    for (Image* star : ratingStars) SetActive(star, false);
    SetButtonsInteractable(false);
}

void BikePhoneRig::SetActiveOrderUI() {
    SetButtonsInteractable(true);
}

void BikePhoneRig::SetButtonsInteractable(bool interactable) {
    if (acceptButton) acceptButton->interactable = interactable;
    if (declineButton) declineButton->interactable = interactable;
}

void BikePhoneRig::ShowOfferButtons(bool show) {
    SetActive(acceptButton, show);
    SetActive(declineButton, show);
    // Buttons that are shown again can be pressed at once, even if the waiting state had disabled
    // them.
    SetButtonsInteractable(show);
}

void BikePhoneRig::ShowTaskUI(bool show) {
    SetActive(taskStatusText, show);
    SetActive(taskTimerTextBg, show);
    SetActive(taskTimerText, show);
}

void BikePhoneRig::SetBoxHintArrow(bool on) {
    SetActive(boxHintArrow, on);
}

void BikePhoneRig::SetPhoneOutline(bool on, bool force) {
    if (phoneOutlineTarget) phoneOutlineTarget->SetHighlighted(on, force);
}

void BikePhoneRig::OnPhonePanelTapped() {
    if (!IsOnCurrentBike() || !OrderPhoneManager::Instance) return;

    SimpleBikeController* bike = GameManager::Instance->currentBike;
    // The size of the speed counts, so rolling backwards too fast also refuses the tap. The rider
    // is then told to stop, and the manager hears nothing.
    if (bike && std::abs(bike->CurrentSpeed()) > phoneToggleSpeedThreshold) {
        if (OrderAlertHUD* hud = OrderAlertHUD::Instance) {
            hud->ShowMountBikeText(OrderTexts::kStopBike, OrderTexts::kStopBikeSeconds, OrderTexts::kBadNews);
        }
        return;
    }
    OrderPhoneManager::Instance->OnPhoneButtonClicked();
}

void BikePhoneRig::OnAcceptOrderPressed() {
    // An answer is not held to the speed limit that applies to tapping the panel.
    if (IsOnCurrentBike() && OrderPhoneManager::Instance) OrderPhoneManager::Instance->AcceptOrder();
}

void BikePhoneRig::OnDeclineOrderPressed() {
    if (IsOnCurrentBike() && OrderPhoneManager::Instance) OrderPhoneManager::Instance->DeclineOrder();
}

}  // namespace courier
