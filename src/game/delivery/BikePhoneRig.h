#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace courier {

class Animator;
class BikePhoneOutlineTarget;
class Button;
class DeliveryBoxAnimator;
class Image;
class Text;

/// A bike's handlebar phone, on the bike's own node. It raises and lowers itself; what it shows is written by the
/// OrderPhoneManager. Every element is optional.
class BikePhoneRig : public Component {
public:
    Ref<Animator> phoneHandsAnimator;        ///< The rider's arm: "SetPhoneArm" and "ResetSetPhoneArm".
    Ref<Node> normalHandsMesh, phoneHolder;  ///< Shown while the phone is down.
    Ref<Node> phoneHandsMesh;                ///< Shown while it is up.

    Ref<Text> waitingForOrdersText;
    Ref<Image> waitingForOrdersTextBg;
    Ref<Text> timerText;
    Ref<Image> timerTextBg;
    Ref<Text> foodNameText;
    Ref<Image> orderImage;
    Ref<Text> priceText;
    std::vector<Ref<Image>> ratingStars;
    bool useCombinedFoodPriceText = false;
    Ref<Text> combinedFoodPriceText;
    Ref<Button> acceptButton, declineButton;
    Ref<Text> taskStatusText, taskTimerText;
    Ref<Image> taskTimerTextBg;
    Ref<Image> timerFillImage;
    bool invertTimerFill = false;

    Ref<DeliveryBoxAnimator> deliveryBox;
    Ref<Node> boxHintArrow;
    float phoneToggleSpeedThreshold = 0.3f;          ///< Metres a second.
    Ref<BikePhoneOutlineTarget> phoneOutlineTarget;  ///< Found below the node if not set.
    float phoneToggleCooldown = 0.25f;               ///< Real seconds.
    bool lockWhileAnimating = true;

    /// The phone is raised.
    bool IsPhoneClose() const { return phoneIsClose_; }
    void TogglePhone();
    /// These two ignore the cool-down and the lock.
    void ShowPhoneClose();
    void ResetPhone();

    void SetFoodAndPriceUI(const std::string& foodName, const std::string& price);
    void SetWaitingStateUI();
    void SetActiveOrderUI();
    void ShowOfferButtons(bool show);
    void ShowTaskUI(bool show);
    void SetBoxHintArrow(bool on);
    void SetPhoneOutline(bool on, bool force = false);

    void OnPhonePanelTapped();
    void OnAcceptOrderPressed();
    void OnDeclineOrderPressed();

private:
    void OnCreate() override;
    void OnDisable() override;

    bool IsOnCurrentBike() const;
    void MovePhone(bool up);
    Routine LockWhileArmMoves();
    void SetButtonsInteractable(bool interactable);

    bool phoneIsClose_ = false;
    bool phoneBusy_ = false;
    double nextToggleAllowedTime_ = 0;  ///< Real time.
};

}  // namespace courier
