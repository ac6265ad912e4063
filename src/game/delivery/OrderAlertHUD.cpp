/*
 * Drives the order messages on the screen: a timed message line, the interact button, the phone
 * button's alert, and a status panel with a timer and a badge. Offers fill the badge and show the
 * timer, while the waiting and delivery states go through ShowDeliveryStatus, which empties the
 * badge again. Two routines end things by themselves, the message line and the badge, and each is
 * stopped before its element is shown anew.
 */
#include "game/delivery/OrderAlertHUD.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/delivery/OrderTexts.h"

namespace courier {
namespace {

constexpr float kBadgeUnfillSeconds = 0.5f;

}  // namespace

void OrderAlertHUD::OnCreate() {
    ClaimInstance(Instance, this);
}

void OrderAlertHUD::OnFirstFrame() {
    HideOrderInteractButton();
}

void OrderAlertHUD::ShowMountBikeText(std::string msg, float duration, std::optional<Color> textColor,
                                      std::optional<Color> bgColor) {
    // Otherwise the last message's routine would hide the new one early: after a three-second
    // message, one shown a second before its end would last just that second.
    mountTextRoutine_.Stop();
    if (!mountBikeText) return;

    mountBikeText->text = std::move(msg);
    // A colour that is not given leaves the present one in place.
    if (textColor) mountBikeText->color = *textColor;
    if (bgColor && MessageAlertBg) MessageAlertBg->color = *bgColor;
    mountTextRoutine_ = StartRoutine(ShowMessageLine(duration));
}

Routine OrderAlertHUD::ShowMessageLine(float duration) {
    SetActive(mountBikeText, true);
    SetActive(MessageAlertBg, true);
    co_await Seconds(duration);
    SetActive(mountBikeText, false);
    SetActive(MessageAlertBg, false);
}

// The picture is chosen by comparing the whole text, so a label has to equal one of the OrderTexts
// constants to get its own; any other gets the default.
const Sprite& OrderAlertHUD::FaceFor(const std::string& label) const {
    if (label == OrderTexts::kPickUp || label == OrderTexts::kDeliver) return sprite_PickupDeliver;
    if (label == OrderTexts::kPutInBox) return sprite_PutInBox;
    if (label == OrderTexts::kTakeFromBox) return sprite_TakeFromBox;
    return sprite_Default;
}

void OrderAlertHUD::ShowOrderInteractButton(const std::string& label) {
    if (orderInteractButtonText) orderInteractButtonText->text = label;
    if (orderInteractButtonImage) orderInteractButtonImage->sprite = FaceFor(label);
    SetActive(orderInteractButton, true);
}

void OrderAlertHUD::HideOrderInteractButton() {
    SetActive(orderInteractButton, false);
}

void OrderAlertHUD::StartAlert() {
    SetActive(phoneButton, true);
    if (phoneButtonAnimator) phoneButtonAnimator->SetEnabled(true);
}

void OrderAlertHUD::StopAlert() {
    if (!phoneButtonAnimator) return;
    phoneButtonAnimator->SetEnabled(false);
    // Disabling the animator freezes the button at whatever angle it had reached, so it is set
    // straight by hand.
    phoneButtonAnimator->GetNode().SetRotation(kNoRotation);
}

void OrderAlertHUD::ShowOfferUI(float seconds) {
    SetStatus("Accept Order", true);
    FillBadge();
    UpdateOfferTimers(seconds);
}

// Writes the texts only and shows or hides nothing, so it can be called for each step of a
// countdown.
void OrderAlertHUD::UpdateOfferTimers(float seconds) {
    const std::string time = OrderTexts::MinutesAndSeconds(seconds);
    if (topTimerText) topTimerText->text = time;
    if (phoneButtonTimerText) phoneButtonTimerText->text = time;
}

void OrderAlertHUD::ShowWaitingUI() {
    ShowDeliveryStatus(OrderTexts::kWaiting, false);
}

void OrderAlertHUD::ShowDeliveryStatus(const std::string& msg, bool showTimer) {
    SetStatus(msg, showTimer);
    SetPhoneButtonTimerBadgeVisible(false);
}

void OrderAlertHUD::HideOfferWaitingUI() {
    SetActive(topStatusPanel, false);
    SetTopTimerVisible(false);
    SetPhoneButtonTimerBadgeVisible(false);
}

void OrderAlertHUD::SetStatus(const std::string& msg, bool showTimer) {
    SetActive(topStatusPanel, true);
    SetActive(topStatusText, true);
    if (topStatusText) topStatusText->text = msg;
    SetTopTimerVisible(showTimer);
}

void OrderAlertHUD::SetTopTimerVisible(bool visible) {
    // Without a timer text its background is left alone as well.
    if (!topTimerText) return;
    SetActive(topTimerText, visible);
    SetActive(topTimerBg, visible);
}

void OrderAlertHUD::SetPhoneButtonTimerBadgeVisible(bool visible) {
    // When hiding, the number goes at once, while the badge stays until its animation has had time
    // to play.
    visible ? FillBadge() : UnfillBadge();
    SetActive(phoneButtonTimerText, visible);
}

void OrderAlertHUD::FillBadge() {
    // A hide still pending from an earlier UnfillBadge would switch the refilled badge off within
    // half a second.
    badgeHideRoutine_.Stop();
    SetActive(phoneButtonTimerBadge, true);
    PlayBadge("BadgeFill");
}

void OrderAlertHUD::UnfillBadge() {
    PlayBadge("BadgeUnFill");
    // A pending hide is kept rather than restarted, so repeated calls do not put off the moment
    // when the badge disappears.
    if (!badgeHideRoutine_) badgeHideRoutine_ = StartRoutine(BageDisableDelayAfterUnfill(kBadgeUnfillSeconds));
}

void OrderAlertHUD::PlayBadge(const char* state) {
    if (Animator* animator = phoneButtonTimerBadge ? phoneButtonTimerBadge->Get<Animator>() : nullptr) {
        animator->Play(state);
    }
}

// Waits first, because switching the badge off at once would cut its animation short.
Routine OrderAlertHUD::BageDisableDelayAfterUnfill(float delay) {
    co_await Seconds(delay);
    SetActive(phoneButtonTimerBadge, false);
}

}  // namespace courier
