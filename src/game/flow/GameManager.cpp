/*
 * Switches the player between walking and riding, and between third and first person. A change of
 * mode records the new state, then ApplyState switches everything off and turns on just what that
 * state needs; a change of view on the bike goes to the bike's rig alone. Mounting and dismounting
 * wrap the change in a cut to black, and tell the order manager afterwards so that phone and
 * parcel match. The current bike must be set before the state becomes Bike, because applying that
 * state reads it.
 */
#include "game/flow/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/VirtualCamera.h"
#include "game/bike/BikeInputRouter.h"
#include "game/bike/BikeRig.h"
#include "game/bike/SimpleBikeController.h"
#include "game/delivery/BikePhoneRig.h"
#include "game/delivery/OrderAlertHUD.h"
#include "game/delivery/OrderPhoneManager.h"
#include "game/flow/MobileInputTarget.h"
#include "game/flow/OnFootController.h"
#include "game/flow/ScreenFader.h"
#include "game/flow/SpawnCheckpoint.h"

namespace courier {

namespace {

constexpr float kMessageSeconds = 2;
constexpr float kMountHoldSeconds = 0.15f;

void ResetCharacterInput(Node* rig) {
    auto* input = rig ? rig->Get<Ramblekit::RamblekitInputs>() : nullptr;
    if (!input) return;
    input->move = input->look = Vec2(0);
    input->jump = input->sprint = false;
}

void ResetCharacterMotion(Node* rig) {
    // The hidden rig would otherwise bring its old motion back when it is next shown.
    if (auto* controller = rig ? rig->Get<Ramblekit::OnFootController>() : nullptr) controller->ResetMotion();
}

void SyncCharacterTransforms(const Node* from, Node* to) {
    if (from && to) to->SetPose(from->Position(), from->Rotation());
}

void SetMobileInputTarget(Node* rig) {
    auto* input = rig ? rig->Get<Ramblekit::RamblekitInputs>() : nullptr;
    // A rig without an input component leaves the previous target in place.
    if (input && MobileInputTarget::Instance) MobileInputTarget::Instance->CurrentTarget = input;
}

void CutToBlack() {
    if (ScreenFader::Instance) ScreenFader::Instance->CutToBlack();
}

Routine FadeBackIn(float holdSeconds) {
    // Without a fader this finishes at once.
    if (ScreenFader::Instance) co_await ScreenFader::Instance->HoldBlackThenFadeOut(holdSeconds);
}

}  // namespace

BikePhoneRig* GameManager::CurrentBikePhoneRig() const {
    return currentBikeRig_ ? currentBikeRig_->GetNode().Get<BikePhoneRig>() : nullptr;
}

void GameManager::SetCurrentBike(SimpleBikeController* bike) {
    currentBike = bike;
    currentBikeRig_ = bike ? bike->GetNode().Get<BikeRig>() : nullptr;
}

void GameManager::OnFirstFrame() {
    // The fields are set directly because SetGameplayState returns early when the state is
    // unchanged, which would skip the first ApplyState.
    gameplayState = GameplayState::Character;
    viewState = ViewState::TPS;
    ApplyState();
    UpdateMinimap();
}

void GameManager::SetGameplayState(GameplayState newState) {
    if (newState == gameplayState) return;
    isPlayerOnBike_ = newState == GameplayState::Bike;
    if (!isPlayerOnBike_ && currentBikeRig_) currentBikeRig_->DisableAll();
    Log::Info("Player on the Bike?: {}", BoolText(isPlayerOnBike_));
    // Has to come before ApplyState, which copies the pose of the hidden rig onto the shown one.
    // With both rigs already at the dismount point, that copy changes nothing.
    if (!isPlayerOnBike_) PlaceRigsAtDismountPoint();
    gameplayState = newState;
    ApplyState();
    UpdateMinimap();
}

void GameManager::SetViewState(ViewState newView) {
    if (newView == viewState) return;
    OrderPhoneManager* orders = OrderPhoneManager::Instance;
    if (gameplayState == GameplayState::Bike) {
        BikePhoneRig* phone = CurrentBikePhoneRig();
        // The phone is reset while the first-person view is still in force, and only then does the
        // view change.
        if (newView == ViewState::TPS && phone && phone->IsPhoneClose()) {
            phone->ResetPhone();
            if (orders) orders->ForceSyncPhoneBadgeNow();
        }
        viewState = newView;
        // A full ApplyState would also zero the rider's inputs and call StartEngineAudio again in
        // the middle of a ride.
        if (currentBikeRig_) currentBikeRig_->ApplyView(newView);
    } else {
        viewState = newView;
        ApplyState();
    }
    UpdateMinimap();
    if (orders) orders->SyncCarryVisualForActiveCharacter();
}

void GameManager::ToggleView() {
    SetViewState(viewState == ViewState::TPS ? ViewState::FPS : ViewState::TPS);
}

void GameManager::ApplyState() {
    DisableEverything();
    if (gameplayState == GameplayState::Bike) {
        ApplyBikeState();
    } else {
        ApplyCharacterState();
    }
}

void GameManager::DisableEverything() {
    for (Node* part : {playerTPS, playerFPS, playerCamera, fpsCamera, playerUICanvas, fpsUICanvas}) {
        SetActive(part, false);
    }
    if (currentBike) {
        // Inputs are zeroed along with the switch, so a throttle or brake held at that moment does
        // not stay applied.
        currentBike->controlsEnabled = false;
        currentBike->SetMoveInput(0);
        currentBike->SetSteerInput(0);
        currentBike->SetBrake(false);
    }
    // When riding, the canvas and the router are left as they are, since ApplyBikeState sets both
    // right after.
    if (gameplayState != GameplayState::Bike) {
        SetActive(bikeUICanvas, false);
        if (BikeInputRouter::Instance) BikeInputRouter::Instance->ClearTarget();
    }
    SetActive(bikeTPSCam, false);
    SetActive(bikeFPSCam, false);
}

void GameManager::ApplyBikeState() {
    if (!currentBike) {
        Log::Error("ApplyBikeState: No currentBike set!");
        // This call nests inside the one that asked for the bike. The state is already Bike by
        // then, so the early return does not catch it, and the character is applied before the
        // outer call goes on.
        SetGameplayState(GameplayState::Character);
        return;
    }
    currentBike->controlsEnabled = true;
    if (BikeInputRouter::Instance) BikeInputRouter::Instance->SetTarget(currentBike);
    SetActive(bikeUICanvas, true);
    if (currentBikeRig_) currentBikeRig_->ApplyView(viewState);
    currentBike->StartEngineAudio();
}

void GameManager::ApplyCharacterState() {
    const bool thirdPerson = viewState == ViewState::TPS;
    Node* shown = thirdPerson ? playerTPS : playerFPS;
    Node* left = thirdPerson ? playerFPS : playerTPS;
    // The rig being left is the one that moved, so its pose is carried over before the other
    // appears. Its input and motion are then cleared, so it does not start off walking when it
    // returns.
    SyncCharacterTransforms(left, shown);
    ResetCharacterInput(left);
    ResetCharacterMotion(left);
    SetActive(shown, true);
    SetActive(thirdPerson ? playerCamera : fpsCamera, true);
    SetActive(thirdPerson ? playerUICanvas : fpsUICanvas, true);
    SetMobileInputTarget(shown);
}

void GameManager::PlaceRigsAtDismountPoint() {
    const Node* point = currentBike ? currentBike->dismountPoint.Get() : nullptr;
    // Without a dismount point both rigs stay where they were and are not stilled here.
    if (!point) return;
    for (Node* rig : {playerTPS, playerFPS}) {
        if (rig) rig->SetPose(point->Position(), point->Rotation());
    }
    StillBothRigs();
}

void GameManager::StillBothRigs() {
    for (Node* rig : {playerTPS, playerFPS}) ResetCharacterInput(rig);
    for (Node* rig : {playerTPS, playerFPS}) ResetCharacterMotion(rig);
}

void GameManager::SetBikeInRange(SimpleBikeController* candidate) {
    // A rider passing another bike gets no prompt.
    if (gameplayState == GameplayState::Bike) return;
    bikeInRange = candidate;
    SetActive(ridePromptUI, bikeInRange != nullptr);
}

void GameManager::ClearBikeInRange(SimpleBikeController* candidate) {
    // Zones may overlap: after entering A and then B, leaving A keeps B as the candidate and the
    // prompt stays up.
    if (bikeInRange == candidate) bikeInRange = nullptr;
    SetActive(ridePromptUI, bikeInRange != nullptr);
}

void GameManager::TryMountBikeInRange() {
    if (gameplayState == GameplayState::Bike) return;
    if (!bikeInRange) {
        Log::Info("No bike in range");
        return;
    }
    Log::Info(" A bike in range");
    if (OrderPhoneManager* orders = OrderPhoneManager::Instance) {
        // Refusal comes before anything is changed, so the player simply stays on foot with the
        // bike still in range.
        if (!orders->CanMountBikeNow()) {
            if (OrderAlertHUD* hud = OrderAlertHUD::Instance) {
                hud->ShowMountBikeText("Put the order in the box", kMessageSeconds, kWhite);
            }
            return;
        }
        orders->OnAnyZoneExit();
    }
    // The black screen comes first, so the swap of rigs and cameras behind it is not seen.
    CutToBlack();
    MountBike(bikeInRange);
    StartRoutine(FadeBackIn(kMountHoldSeconds));
}

void GameManager::MountBike(SimpleBikeController* bike) {
    // The parameter still holds the bike after this, even when the caller passed bikeInRange
    // itself.
    bikeInRange = nullptr;
    SetActive(ridePromptUI, false);
    // Must precede SetGameplayState, or ApplyBikeState would find no bike or the previous one.
    SetCurrentBike(bike);
    if (bike) bike->ResetBikeState();
    StillBothRigs();
    SetGameplayState(GameplayState::Bike);
    if (OrderPhoneManager* orders = OrderPhoneManager::Instance) {
        orders->RefreshPhoneForCurrentState();
        orders->ForceSyncPhoneOutlineNow();
    }
}

void GameManager::RequestUnequipBike() {
    if (gameplayState != GameplayState::Bike) return;
    // The absolute value covers rolling backwards: at a threshold of 0.3, a speed of -0.2 may
    // dismount and -0.5 may not.
    if (!currentBike || std::abs(currentBike->CurrentSpeed()) > dismountSpeedThreshold) {
        constexpr const char* kRefusal = "Bike must stop before dismounting";
        if (OrderAlertHUD::Instance) OrderAlertHUD::Instance->ShowMountBikeText(kRefusal, kMessageSeconds);
        Log::Info("{}", kRefusal);
        return;
    }
    // The bike is reset but stays current, because SetGameplayState still needs its dismount
    // point.
    currentBike->ResetBikeState();
    if (BikeInputRouter::Instance) BikeInputRouter::Instance->ClearTarget();
    CutToBlack();
    SetGameplayState(GameplayState::Character);
    StartRoutine(FadeBackIn(kMountHoldSeconds));
    if (OrderPhoneManager* orders = OrderPhoneManager::Instance) {
        orders->ForceSyncPhoneOutlineNow();
        // The view may have changed since this rig was last shown, and with it what the rig holds.
        orders->SyncCarryVisualForActiveCharacter();
    }
}

void GameManager::OnResetPressed() {
    StartRoutine(ResetBehindBlack());
}

Routine GameManager::ResetBehindBlack() {
    // The search includes inactive nodes, and a found checkpoint is kept for later resets.
    if (!spawnCheckpoint) spawnCheckpoint = GetWorld().FindComponent<SpawnCheckpoint>(Inactive::Include);
    CutToBlack();
    if (spawnCheckpoint) spawnCheckpoint->ResetToOrderCheckpoint();
    co_await FadeBackIn(blackHoldSeconds);
}

}  // namespace courier
