/*
 * Walks a new player through a numbered sequence of steps, from looking around to the first
 * delivered order. Looking, walking and mounting are detected by polling in OnFrame, while later
 * steps advance when the order cycle and buttons call hooks, which first check the current step.
 * EnterStep is the one place that changes the step, and it swaps the hints as it does so. Two
 * gates sit beside the step, one in the component and one in the World, and completion is kept in
 * the preferences.
 */
#include "game/flow/FirstTimeTutorial.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/bike/BikeFuelSystem.h"
#include "game/bike/SimpleBikeController.h"
#include "game/delivery/OrderPhoneManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/MobileInputTarget.h"
#include "game/flow/UIVirtualJoystick.h"
#include "platform/Preferences.h"

namespace courier {

namespace {

// Held by the World and not by the component, so the static SuppressBoxUI can answer without a
// tutorial instance.
struct TutorialState {
    bool suppressBoxUI = false;
};

TutorialState& State() {
    return World::Current().Use<TutorialState>();
}

void StoreCompletion() {
    Prefs().SetInt(FirstTimeTutorial::PREF_DONE, 1);
    Prefs().Save();
}

}  // namespace

bool FirstTimeTutorial::IsCompletedStatic() {
    return Prefs().GetInt(PREF_DONE) == 1;
}

bool FirstTimeTutorial::IsRiderStranded() {
    const GameManager* game = GameManager::Instance;
    // A missing manager, bike or tank counts as not stranded.
    if (!game || !game->IsPlayerOnBike() || !game->currentBike) return false;
    const auto* tank = game->currentBike->GetNode().Get<BikeFuelSystem>();
    return tank && tank->FuelLeftSeconds() <= 0;
}

bool FirstTimeTutorial::SuppressBoxUI() {
    return State().suppressBoxUI;
}

void FirstTimeTutorial::OnCreate() {
    // The first instance keeps the slot; a later one leaves it alone.
    if (!instance) instance = this;
}

void FirstTimeTutorial::OnFirstFrame() {
    const bool done = IsCompletedStatic();
    // A player who finished before gets the full interface and the dismount button at once.
    // Otherwise both stay hidden and the sequence starts at looking.
    if (done) {
        KeepJoystickVisible(false);
        RevealInterface();
    } else {
        SetActive(canvasToEnableAfterMove, false);
        SetActive(shopButton, false);
    }
    ReleaseBox();
    SetActive(unequipInBikeCnavas, done);
    if (done) {
        EnterStep(kDone);
    } else {
        EnterStep(kLook, swipeHintParent);
    }
}

void FirstTimeTutorial::OnFrame() {
    // Steps are compared as numbers, so the order of the enum matters: below kMount are just kLook
    // and kWalk.
    if (step_ < kMount) {
        WatchOnFootInput();
    } else if (step_ == kMount || step_ == kMountAgain) {
        if (GameManager::Instance && GameManager::Instance->IsPlayerOnBike()) CompleteMountStep();
    } else if (CanUnlockUnequipNow() && IsRiderStranded()) {
        // A rider whose tank runs dry on the way would never reach the zone that lets them get off.
        UnlockUnequip();
    }
}

void FirstTimeTutorial::OnQuit() {
    // Quitting part-way also stores completion, so the next launch goes straight to kDone.
    if (!IsTutorialCompleted()) StoreCompletion();
}

void FirstTimeTutorial::EnterStep(int step, Node* hint) {
    step_ = step;
    // Each step counts its own frames, so those that completed looking do not count towards
    // walking.
    sustainedFrames_ = 0;
    // The new hint is itself among those hidden here, so it has to be shown afterwards.
    HideAllHints();
    SetActive(hint, true);
}

void FirstTimeTutorial::HideAllHints() {
    for (Node* hint : {swipeHintParent, joystickHintParent, equipBikeHintParent, phoneButtonHintParent,
                       cameraToggleHintParent, unequipHintParent, pickupInteractHintParent, promptforPhone}) {
        SetActive(hint, false);
    }
}

void FirstTimeTutorial::WatchOnFootInput() {
    const Ramblekit::RamblekitInputs* input = MobileInputTarget::Current();
    if (!input) return;
    if (step_ == kWalk) {
        if (IsSustained(input->move, moveThreshold)) CompleteMoveStep();
    } else if (IsSustained(input->look, lookThreshold)) {
        EnterStep(kWalk, joystickHintParent);
        KeepJoystickVisible(true);
    }
}

bool FirstTimeTutorial::IsSustained(Vec2 input, float threshold) {
    // Squares are compared to avoid a root: for a threshold of 0.2, an input of (0.1, 0.18) gives
    // 0.0424 against 0.04 and passes. One weaker frame restarts the count, so with two frames
    // required, strong, weak, strong, strong completes on the fourth.
    const bool enough = LengthSquared(input) >= threshold * threshold;
    sustainedFrames_ = enough ? sustainedFrames_ + 1 : 0;
    return enough && sustainedFrames_ >= requiredFrames;
}

void FirstTimeTutorial::CompleteMoveStep() {
    // The joystick stays pinned until no finger touches the screen, so it does not vanish under
    // the thumb that is still walking.
    StartRoutine(ReleaseJoystickWhenUntouched());
    RevealInterface();
    EnterMountStep(kMount);
}

Routine FirstTimeTutorial::ReleaseJoystickWhenUntouched() {
    while (!GetWorld().Use<Input>().Touches().empty()) co_await NextFrame();
    KeepJoystickVisible(false);
}

void FirstTimeTutorial::KeepJoystickVisible(bool keep) {
    if (moveJoystick) moveJoystick->SetTutorialKeepVisible(keep);
}

void FirstTimeTutorial::RevealInterface() {
    SetActive(canvasToEnableAfterMove, true);
    const GameManager* game = GameManager::Instance;
    if (game && game->mainCanvasAnimator) game->mainCanvasAnimator->Play("In");
    SetActive(shopButton, true);
}

void FirstTimeTutorial::EnterMountStep(int step) {
    State().suppressBoxUI = true;
    if (OrderPhoneManager::Instance) OrderPhoneManager::Instance->OnAnyZoneExit();
    EnterStep(step, equipBikeHintParent);
}

void FirstTimeTutorial::CompleteMountStep() {
    State().suppressBoxUI = false;
    // Both mounts share this method, and the step tells them apart: the first leads to the phone,
    // the second to the ride with the parcel.
    if (step_ == kMountAgain) {
        EnterStep(kRideToDrop);
    } else {
        EnterStep(kRaisePhone, phoneButtonHintParent);
    }
}

void FirstTimeTutorial::OnPhoneButtonTutorialClicked() {
    if (step_ == kRaisePhone) EnterStep(kAcceptOrder);
}

void FirstTimeTutorial::ShowPhoneAcceptPromptForTime(float seconds) {
    if (step_ != kAcceptOrder) return;
    // An earlier timer would hide the new prompt too soon: a three second prompt shown again after
    // two seconds would vanish one second later.
    promptRoutine_.Stop();
    promptRoutine_ = StartRoutine(ShowAcceptPrompt(seconds));
}

Routine FirstTimeTutorial::ShowAcceptPrompt(float seconds) {
    SetPhoneAcceptPromptVisible(true);
    co_await Seconds(seconds);
    SetPhoneAcceptPromptVisible(false);
}

void FirstTimeTutorial::SetPhoneAcceptPromptVisible(bool visible) {
    SetActive(promptforPhone, visible);
}

void FirstTimeTutorial::StartCameraToggleTutorial() {
    if (step_ != kAcceptOrder) return;
    // Enters the same step again just to swap the hints; the step ends with the button or with the
    // timer, whichever comes first.
    EnterStep(kAcceptOrder, cameraToggleHintParent);
    cameraAutoRoutine_.Stop();
    cameraAutoRoutine_ = StartRoutine(AutoCompleteCameraStep());
}

Routine FirstTimeTutorial::AutoCompleteCameraStep() {
    co_await RealSeconds(cameraAutoCompleteSeconds);
    // The step may have moved on during the wait, so it is checked again.
    if (step_ == kAcceptOrder) EnterStep(kRideToPickup);
}

void FirstTimeTutorial::OnCameraToggleTutorialClicked() {
    if (step_ != kAcceptOrder) return;
    cameraAutoRoutine_.Stop();
    EnterStep(kRideToPickup);
}

void FirstTimeTutorial::UnlockUnequip() {
    SetActive(unequipInBikeCnavas, true);
    // The button appears in any step, but the hint only on the two rides, where getting off is
    // what comes next.
    if (CanUnlockUnequipNow()) SetActive(unequipHintParent, true);
}

void FirstTimeTutorial::OnUnequipTutorialClicked() {
    if (step_ == kRideToPickup) {
        EnterStep(kPickUpAndStore);
    } else if (step_ == kRideToDrop) {
        // Getting off at the customer opens the box again, which OnBoxStepCompleted had shut for
        // the ride.
        blockBoxInteract_ = false;
        EnterStep(kDeliver);
    }
}

void FirstTimeTutorial::SetOrderInteractHintVisible(bool visible) {
    SetActive(pickupInteractHintParent, visible && (IsPickupHintStep() || IsDeliverHintStep()));
}

void FirstTimeTutorial::SetBoxInteractHintVisible(bool visible) {
    SetActive(pickupInteractHintParent, visible && IsBoxHintStep());
}

void FirstTimeTutorial::OnBoxStepCompleted() {
    if (step_ != kPickUpAndStore) return;
    // With the parcel stored, the button goes away until the next unlock, and the box stays shut
    // while the player mounts and rides.
    SetActive(unequipInBikeCnavas, false);
    blockBoxInteract_ = true;
    EnterMountStep(kMountAgain);
}

void FirstTimeTutorial::OnDeliverStepCompleted() {
    if (step_ != kDeliver) return;
    EnterStep(kDone);
    TutorialCompleted();
}

void FirstTimeTutorial::TutorialCompleted() {
    StoreCompletion();
    cameraAutoRoutine_.Stop();
    ReleaseBox();
    SetActive(unequipInBikeCnavas, true);
}

void FirstTimeTutorial::OnOrderCancelled_ResetTutorialDeliveryFlow() {
    // Cancelling matters only once riding to the pickup has begun: from kDeliver the player
    // returns to kRideToPickup, while in kAcceptOrder nothing changes.
    if (IsTutorialCompleted() || step_ < kRideToPickup) return;
    GoBackTo(kRideToPickup, nullptr);
}

void FirstTimeTutorial::ResetTutorial() {
    // The stored mark has to go as well, since IsTutorialCompleted and CanStartFirstOrder would
    // otherwise stay true whatever the step.
    Prefs().DeleteKey(PREF_DONE);
    Prefs().Save();
    KeepJoystickVisible(false);
    GoBackTo(kLook, swipeHintParent);
}

void FirstTimeTutorial::GoBackTo(int step, Node* hint) {
    cameraAutoRoutine_.Stop();
    ReleaseBox();
    SetActive(unequipInBikeCnavas, false);
    EnterStep(step, hint);
}

void FirstTimeTutorial::ReleaseBox() {
    blockBoxInteract_ = false;
    State().suppressBoxUI = false;
}

}  // namespace courier
