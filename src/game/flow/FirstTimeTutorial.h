#pragma once

#include "engine/core/Component.h"

namespace courier {

class UIVirtualJoystick;

/// Leads a new player through the controls and one whole delivery. Their own input drives the first steps; the order
/// cycle drives the rest through the hooks, and reads the gates.
class FirstTimeTutorial : public Component {
public:
    /// What the player is asked to do, in order.
    enum StepNumber : int {
        kLook,
        kWalk,
        kMount,
        kRaisePhone,
        kAcceptOrder,
        kRideToPickup,
        kPickUpAndStore,
        kMountAgain,
        kRideToDrop,
        kDeliver,
        kDone,
    };

    static constexpr const char* PREF_DONE = "TUT_FIRST_TIME_DONE";
    static inline Ref<FirstTimeTutorial> instance;

    Ref<Node> swipeHintParent, joystickHintParent;
    Ref<UIVirtualJoystick> moveJoystick;
    Ref<Node> canvasToEnableAfterMove, shopButton;
    Ref<Node> equipBikeHintParent, phoneButtonHintParent, promptforPhone, cameraToggleHintParent;
    Ref<Node> unequipInBikeCnavas;  ///< The dismount button, hidden until the bike reaches an unlock zone.
    Ref<Node> unequipHintParent, pickupInteractHintParent;
    float lookThreshold = 0.02f, moveThreshold = 0.2f;
    int requiredFrames = 2;               ///< Frames in a row at the threshold that complete looking or walking.
    float cameraAutoCompleteSeconds = 3;  ///< Real time.

    int Step() const { return step_; }

    // Gates.
    static bool IsCompletedStatic();
    /// True while the player is asked to mount: the interact button stays away.
    static bool SuppressBoxUI();
    /// True from storing the parcel until getting off at the customer: the box stays shut.
    bool TutorialBlockBoxInteract() const { return blockBoxInteract_; }
    bool IsTutorialCompleted() const { return step_ > kDeliver || IsCompletedStatic(); }
    bool CanStartFirstOrder() const { return step_ > kMount || IsCompletedStatic(); }
    bool IsPhoneStep() const { return step_ == kAcceptOrder; }
    bool IsPickupHintStep() const { return step_ == kPickUpAndStore; }
    bool IsBoxHintStep() const { return step_ == kPickUpAndStore; }
    bool IsDeliverHintStep() const { return step_ == kDeliver; }
    bool CanUnlockUnequipNow() const { return step_ == kRideToPickup || step_ == kRideToDrop; }
    /// Riding a bike whose tank is dry, which no zone on the way would let the rider leave.
    static bool IsRiderStranded();

    // Hooks of the order cycle. Outside its step a hook does nothing, and a hint stays hidden.
    void OnPhoneButtonTutorialClicked();
    void ShowPhoneAcceptPromptForTime(float seconds);
    void StartCameraToggleTutorial();
    void SetOrderInteractHintVisible(bool visible);
    void SetPickupInteractHintVisible(bool visible) { SetOrderInteractHintVisible(visible); }
    void SetBoxInteractHintVisible(bool visible);
    /// Picking up is only half of its step, which ends at the box.
    void OnPickupConfirmedTutorial() {}
    void OnBoxStepCompleted();
    void OnDeliverStepCompleted();
    void OnOrderCancelled_ResetTutorialDeliveryFlow();

    // Hooks of buttons and zones.
    void OnCameraToggleTutorialClicked();
    void OnUnequipTutorialClicked();
    void UnlockUnequip();
    void SetPhoneAcceptPromptVisible(bool visible);
    void ResetTutorial();
    void TutorialCompleted();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnQuit() override;

    /// Hides every hint but the step's own.
    void EnterStep(int step, Node* hint = nullptr);
    void EnterMountStep(int step);
    void GoBackTo(int step, Node* hint);
    void HideAllHints();
    void WatchOnFootInput();
    bool IsSustained(Vec2 input, float threshold);
    void CompleteMoveStep();
    void CompleteMountStep();
    void RevealInterface();
    void ReleaseBox();
    void KeepJoystickVisible(bool keep);

    Routine ReleaseJoystickWhenUntouched();
    Routine ShowAcceptPrompt(float seconds);
    Routine AutoCompleteCameraStep();

    int step_ = kLook;
    int sustainedFrames_ = 0;
    bool blockBoxInteract_ = false;
    RoutineHandle promptRoutine_, cameraAutoRoutine_;
};

}  // namespace courier
