/*
 * Pauses play behind the settings and bike selection panels and slides the controls out and back
 * in. Opening pauses before it shows the panel, and closing resumes last. Both panels share one
 * pause with no count, held in the clock's time scale and the bike input router.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "game/ads/AllAdsController.h"
#include "game/bike/BikeInputRouter.h"
#include "game/bike/SimpleBikeController.h"
#include "game/flow/GameManager.h"

namespace courier {

namespace {

void Play(Animator* animator, const char* state) {
    if (animator) animator->Play(state);
}

}  // namespace

void GameManager::PauseGameplay() {
    GetClock().SetTimeScale(0);
    // The player sets the volumes by ear.
    GetWorld().Use<Audio>().SetPaused(false);
    if (BikeInputRouter::Instance) BikeInputRouter::Instance->PauseRouting(false);
}

void GameManager::ResumeGameplay() {
    GetClock().SetTimeScale(1);
    // On foot there is no bike to route to, so restoring the time scale is enough.
    if (gameplayState == GameplayState::Bike && currentBike && BikeInputRouter::Instance) {
        BikeInputRouter::Instance->ResumeRouting(currentBike);
    }
}

void GameManager::OpenSettings() {
    PauseGameplay();
    SetActive(settingsPanel, true);
    Play(mainCanvasAnimator, "Out");
    Play(bikeControlsAnimator, "Out");
    Play(characterControlsAnimator, "CharacterControlsPanelOut");
}

void GameManager::CloseSettings() {
    SetActive(settingsPanel, false);
    Play(mainCanvasAnimator, "In");
    Play(bikeControlsAnimator, "In");
    Play(characterControlsAnimator, "CharacterControlsPanelIn");
    ResumeGameplay();
}

void GameManager::OpenBikeSelection() {
    PauseGameplay();
    SetActive(bikeSelectionPanel, true);
    // Unlike the settings, this panel leaves the bike controls alone.
    Play(mainCanvasAnimator, "Out");
    Play(characterControlsAnimator, "CharacterControlsPanelOut");
}

void GameManager::CloseBikeSelection() {
    SetActive(bikeSelectionPanel, false);
    Play(mainCanvasAnimator, "In");
    Play(characterControlsAnimator, "CharacterControlsPanelIn");
    ResumeGameplay();
}

void GameManager::ShowInterstitialAdOnComplete() {
    // Without an ad controller the button does nothing.
    if (AllAdsController::instance) AllAdsController::instance->ShowInterstitial();
}

}  // namespace courier
