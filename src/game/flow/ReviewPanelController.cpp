/*
 * Decides after a completed level whether to ask for a rating, and freezes the game while asking.
 * A qualifying level starts a routine that waits out the delay and any running delivery, then
 * opens the panel and stops scaled time. A tapped star is recorded for good and leads to the
 * closing routine, which alone starts time again. Both waits around the pause therefore run in
 * real time.
 */
#include "game/flow/ReviewPanelController.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/ads/AllAdsController.h"
#include "game/delivery/OrderPhoneManager.h"
#include "platform/Application.h"
#include "platform/Preferences.h"

namespace courier {

namespace {

constexpr int kFewestStarsForStore = 4;

}  // namespace

void ReviewPanelController::OnCreate() {
    if (!ClaimInstance(Instance, this)) return;
    SetActive(reviewPanel, false);
    for (int stars = 1; Button * button : starButtons) {
        if (button) {
            // Handlers are cleared first so that one tap rates once. Each handler captures its own
            // copy of the count.
            button->clicked.Clear();
            button->clicked.Add(*this, [this, stars] { Rate(stars); });
        }
        // Counted for an empty slot too, so the later buttons keep their star numbers.
        ++stars;
    }
    FillStars(0);
}

void ReviewPanelController::TryShowAfterLevelComplete(int completedLevelNo) {
    if (Prefs().GetInt(PREF_REVIEW_SUBMITTED) == 1 || !Qualifies(completedLevelNo)) return;
    // A newer request replaces one still waiting, and its delay starts over.
    pendingRoutine_.Stop();
    pendingRoutine_ = StartRoutine(ShowWhenFree());
}

bool ReviewPanelController::Qualifies(int level) const {
    const AllAdsController* ads = AllAdsController::instance;
    if (level < std::max(1, ads ? int32_t(ads->rateus_panel_start_level()) : 1)) return false;
    if (showOn == LevelParity::AllCompletedLevels) return true;
    // With EvenCompletedLevels, level 4 compares true with true and passes; level 5 compares false
    // with true and fails.
    return (level % 2 == 0) == (showOn == LevelParity::EvenCompletedLevels);
}

Routine ReviewPanelController::ShowWhenFree() {
    if (showDelay > 0) co_await RealSeconds(showDelay);
    while (OrderPhoneManager::Instance && OrderPhoneManager::Instance->IsDeliveringNow()) co_await NextFrame();
    if (!reviewPanel || reviewPanel->IsActive()) co_return;
    FillStars(0);
    reviewPanel->SetActive(true);
    if (animator) {
        // Scaled time is about to stop, and the animation would stop with it.
        animator->unscaledTime = true;
        animator->Play(panelInStateName);
    }
    GetClock().SetTimeScale(0);
}

void ReviewPanelController::Rate(int stars) {
    FillStars(stars);
    // Saved before the store opens, as the player may not come back to the game.
    Prefs().SetInt(PREF_REVIEW_SUBMITTED, 1);
    Prefs().Save();
    if (stars >= kFewestStarsForStore) GetWorld().Use<Application>().OpenUrl(storeUrl);
    HidePanel();
}

void ReviewPanelController::FillStars(int stars) {
    for (int i = 0; Node * star : filledStars) SetActive(star, i++ < stars);
}

void ReviewPanelController::HidePanel() {
    hideRoutine_.Stop();
    hideRoutine_ = StartRoutine(AnimateOut());
}

Routine ReviewPanelController::AnimateOut() {
    if (!reviewPanel || !reviewPanel->IsActive()) co_return;
    if (animator) animator->Play(panelOutStateName);
    co_await RealSeconds(panelOutDuration);
    SetActive(reviewPanel, false);
    GetClock().SetTimeScale(1);
}

}  // namespace courier
