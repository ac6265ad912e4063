// What the phone of the bike in use shows, and the tap that raises it.

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bike/SimpleBikeController.h"
#include "game/delivery/BikePhoneOutlineTarget.h"
#include "game/delivery/BikePhoneRig.h"
#include "game/delivery/OrderAlertHUD.h"
#include "game/delivery/OrderPhoneManager.h"
#include "game/delivery/OrderTexts.h"
#include "game/flow/FirstTimeTutorial.h"
#include "game/flow/GameManager.h"

namespace courier {
namespace {

void ShowWaitingLine(BikePhoneRig& rig, bool show) {
    SetActive(rig.waitingForOrdersText, show);
    SetActive(rig.waitingForOrdersTextBg, show);
}

void ShowOfferTimer(BikePhoneRig& rig, bool show) {
    SetActive(rig.timerText, show);
    SetActive(rig.timerTextBg, show);
}

void ShowFoodAndPrice(BikePhoneRig& rig, const OrderItem& order) {
    rig.SetFoodAndPriceUI(order.foodName, fmt::format("${}", order.price));
}

void HideFoodAndPrice(BikePhoneRig& rig) {
    SetActive(rig.foodNameText, false);
    SetActive(rig.priceText, false);
    SetActive(rig.combinedFoodPriceText, false);
}

// Lights the first stars up to the rating and puts out the rest: a rating of 3 shows indices 0, 1
// and 2. Nothing breaks if the rating exceeds the number of stars, since the loop runs over the
// rig's own list.
void UpdateStars(BikePhoneRig& rig, int rating) {
    for (int i = 0; i < std::ssize(rig.ratingStars); ++i) SetActive(rig.ratingStars[i], i < rating);
}

// Draws the share of time left, not the time itself: 15 of 60 seconds fills 0.25 of the image, or
// 0.75 when the rig inverts it.
void ShowTimerFill(BikePhoneRig& rig, float seconds, float total) {
    if (!rig.timerFillImage) return;
    // A total of zero counts as no time left, which avoids a division by zero; the clamp holds
    // overruns and negative times within 0 to 1.
    const float left = total > 0 ? Clamp01(seconds / total) : 0;
    SetActive(rig.timerFillImage, true);
    rig.timerFillImage->fillAmount = rig.invertTimerFill ? 1 - left : left;
}

}  // namespace

// Looks for the rig in order of preference: the one the game manager names, then one on the
// current bike's node, then the default. The default may itself be unset, so callers must be ready
// for null.
BikePhoneRig* OrderPhoneManager::ActivePhoneRig() const {
    const GameManager* game = GameManager::Instance;
    if (!game) {
        Log::Info("ActivePhoneRig: GameManager.Instance = NULL");
        Log::Info("ActivePhoneRig: returning defaultBikePhoneRig = {}",
                  defaultBikePhoneRig_ ? defaultBikePhoneRig_->GetNode().name : "NULL");
        return defaultBikePhoneRig_;
    }
    BikePhoneRig* rig = game->CurrentBikePhoneRig();
    if (!rig && game->currentBike) rig = game->currentBike->GetNode().Get<BikePhoneRig>();
    return rig ? rig : defaultBikePhoneRig_.Get();
}

void OrderPhoneManager::SetDefaultBikePhoneRig(BikePhoneRig* rig) {
    defaultBikePhoneRig_ = rig;
    // After a change of bike in mid-trip, the route and the box's arrow would stay with the one that has gone.
    cachedMinimapStartPoint_ = nullptr;
    if (IsDeliveringNow()) UpdateMinimapRouteForCurrentState();
    UpdateBoxHintArrow();
}

// Draws the whole phone afresh from the delivery state. Waiting and delivering have their own
// screens; whatever state is left gets the offer screen.
void OrderPhoneManager::RefreshPhoneForCurrentState() {
    if (deliveryState_ == DeliveryState::Waiting) {
        ShowWaitingStateOnBike();
    } else if (BikePhoneRig* rig = ActivePhoneRig()) {
        IsDeliveringNow() ? ApplyTaskUIToRig(*rig) : ApplyOfferUIToRig(*rig);
    }
}

void OrderPhoneManager::RefreshBikePhoneUI() {
    RefreshPhoneForCurrentState();
}

// Undoes what the offer and task screens switch on, because the same rig shows all three in turn.
void OrderPhoneManager::ShowWaitingStateOnBike() {
    BikePhoneRig* rig = ActivePhoneRig();
    if (!rig) return;

    ShowWaitingLine(*rig, true);
    if (rig->waitingForOrdersText) rig->waitingForOrdersText->text = OrderTexts::kWaiting;
    ShowOfferTimer(*rig, false);
    SetActive(rig->orderImage, false);
    HideFoodAndPrice(*rig);
    SetActive(rig->timerFillImage, false);
    rig->SetWaitingStateUI();
    rig->ShowOfferButtons(false);
    rig->ShowTaskUI(false);
}

// The counterpart of the waiting screen. The panels are switched even without a current order; the
// picture, texts and stars are filled in only when there is one.
void OrderPhoneManager::ApplyOfferUIToRig(BikePhoneRig& rig) {
    ShowWaitingLine(rig, false);
    ShowOfferTimer(rig, true);
    SetActive(rig.orderImage, true);
    // HideFoodAndPrice may have switched this off while the phone was waiting.
    SetActive(rig.priceText, true);
    if (currentOrder_) {
        if (rig.orderImage && currentOrder_->image) rig.orderImage->sprite = currentOrder_->image;
        ShowFoodAndPrice(rig, *currentOrder_);
        UpdateStars(rig, currentOrder_->rating);
    }
    rig.SetActiveOrderUI();
    rig.ShowOfferButtons(true);
    rig.ShowTaskUI(false);
}

void OrderPhoneManager::ApplyTaskUIToRig(BikePhoneRig& rig) {
    ShowWaitingLine(rig, false);
    // Without an order the lines are hidden, so that those of an earlier one don't linger beside
    // the task.
    currentOrder_ ? ShowFoodAndPrice(rig, *currentOrder_) : HideFoodAndPrice(rig);
    ShowTaskInPlaceOfOffer(rig);
}

// Leaves the food and price lines as they are; ApplyTaskUIToRig sets those first.
void OrderPhoneManager::ShowTaskInPlaceOfOffer(BikePhoneRig& rig) {
    ShowOfferTimer(rig, false);
    rig.ShowOfferButtons(false);
    ShowTaskStatus(rig);
}

void OrderPhoneManager::ShowTaskStatus(BikePhoneRig& rig) {
    rig.ShowTaskUI(true);
    if (rig.taskStatusText) rig.taskStatusText->text = TaskStatus();
}

void OrderPhoneManager::UpdateTimerUIOnBike(float seconds) {
    // The HUD comes before the rig check, so its timers run on even when no phone can be found.
    if (hud_) hud_->UpdateOfferTimers(seconds);
    BikePhoneRig* rig = ActivePhoneRig();
    if (!rig || !rig->timerText) return;

    rig->timerText->text = OrderTexts::MinutesAndSeconds(seconds);
    ShowTimerFill(*rig, seconds, offerTotalSeconds_);
}

void OrderPhoneManager::UpdateTaskTimerUI(float seconds) {
    if (hud_) hud_->UpdateOfferTimers(seconds);
    BikePhoneRig* rig = ActivePhoneRig();
    if (!rig) return;

    if (Text* timer = rig->taskTimerText ? rig->taskTimerText : rig->timerText) {
        timer->text = OrderTexts::MinutesAndSeconds(seconds);
    }
    ShowOfferTimer(*rig, false);
    // Measured against the task's total rather than the offer's: 90 seconds left of 120 fills
    // 0.75.
    ShowTimerFill(*rig, seconds, taskTotalSeconds_);
}

void OrderPhoneManager::ForceSyncPhoneBadgeNow() {
    SyncPhoneBadgeWithPhoneState();
}

void OrderPhoneManager::ForceSyncPhoneOutlineNow() {
    SyncPhoneOutline();
}

// The badge stands in for the phone while an offer is pending and the player isn't looking at it.
void OrderPhoneManager::SyncPhoneBadgeWithPhoneState() {
    if (!hud_) return;

    const bool riding = GameManager::Instance && GameManager::Instance->IsPlayerOnBike();
    // On foot the rig is treated as absent, so a phone left close to the camera doesn't suppress
    // the badge.
    const BikePhoneRig* rig = riding ? ActivePhoneRig() : nullptr;
    const bool lookingAtPhone = rig && rig->IsPhoneClose();
    hud_->SetPhoneButtonTimerBadgeVisible(IsOfferPending() && !lookingAtPhone);
}

// Same condition as the badge, but without asking whether the player is riding: the outline is on
// the phone itself.
void OrderPhoneManager::SyncPhoneOutline() {
    const BikePhoneRig* rig = ActivePhoneRig();
    if (rig && rig->phoneOutlineTarget) {
        rig->phoneOutlineTarget->SetHighlighted(IsOfferPending() && !rig->IsPhoneClose(), false);
    }
}

// Turns the tap away with a message when the player is on foot or the bike is too fast. Past those
// checks it silences the alert, goes to the first-person view and toggles the phone.
void OrderPhoneManager::OnPhoneButtonClicked() {
    GameManager* game = GameManager::Instance;
    if (!game) return;
    if (!game->IsPlayerOnBike()) {
        ShowMessage("Ride the bike to view order", OrderTexts::kMessageSeconds, OrderTexts::kBadNews);
        return;
    }
    // The absolute value makes rolling backwards count as moving too.
    if (game->currentBike && std::abs(game->currentBike->CurrentSpeed()) > game->dismountSpeedThreshold) {
        ShowMessage(OrderTexts::kStopBike, OrderTexts::kStopBikeSeconds, OrderTexts::kBadNews);
        return;
    }

    if (hud_) hud_->StopAlert();
    game->SetViewState(GameManager::ViewState::FPS);
    BikePhoneRig* rig = ActivePhoneRig();
    if (!rig) return;

    rig->TogglePhone();
    if (FirstTimeTutorial::instance) FirstTimeTutorial::instance->OnPhoneButtonTutorialClicked();
    // Badge and outline both read IsPhoneClose, so they have to follow the toggle.
    SyncPhoneBadgeWithPhoneState();
    SyncPhoneOutline();
    // Contents are redrawn when the tap has brought the phone up, not when it has put it away.
    if (rig->IsPhoneClose()) RefreshPhoneForCurrentState();
}

}  // namespace courier
