#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "game/delivery/OrderItem.h"

namespace courier {

class BikePhoneRig;
class DeliveryBoxAnimator;
class DropOff;
class MinimapRoute;
class OrderAlertHUD;
class PickUp;

/// The delivery state machine: offers on the handlebar phone, the trips to the vendor and the customer, and the
/// parcel's way through the hands and the box. All its times are scaled seconds.
class OrderPhoneManager : public Component {
public:
    enum class DeliveryState { Waiting, Offer, ToPickup, ToDrop };

    static constexpr const char* PREF_BAG = "ORDER_BAG";
    static constexpr const char* PREF_BAG_POS = "ORDER_BAG_POS";
    static constexpr const char* PREF_ORDER_LEVEL_NO = "ORDER_LEVEL_NO";
    static constexpr const char* PREF_ORDER_PROGRESS_LEVEL = "ORDER_PROGRESS_LEVEL";
    static constexpr const char* PREF_ORDER_IN_PROGRESS = "ORDER_IN_PROGRESS";
    static constexpr const char* PREF_ORDER_RESTART_PENDING = "ORDER_RESTART_PENDING";
    static constexpr const char* PREF_ORDER_WAS_RESTART_RUN = "ORDER_WAS_RESTART_RUN";

    static inline Ref<OrderPhoneManager> Instance;

    float orderAlertDuration = 10;  ///< How long an offer stands.
    float newOrderDelay = 10;
    std::vector<OrderItem> orders;
    int deliveryReward = 50;
    bool allowFreeBoxToggleWhenIdle = true;
    float travelToPickupTime = 120;
    float travelToDropTime = 120;
    AudioClipPtr acceptClip, orderAlertClip, clickClip, boxOpenCloseClip, boxOpenClip, boxCloseClip;
    Ref<Node> confetti;
    bool useMinimapRoutes = true;
    Ref<MinimapRoute> minimapRoutes;  ///< Found in the scene if not set.
    bool useShuffleBag = true;        ///< Offers every dish once before any comes again.

    DeliveryState State() const { return deliveryState_; }
    const char* StateName() const;
    bool IsDeliveringNow() const;
    const std::optional<OrderItem>& CurrentOrder() const { return currentOrder_; }
    Node* CurrentPickup() const { return currentPickup_; }
    Node* CurrentDrop() const { return currentDrop_; }
    /// The point that the trip under way leads to, if any.
    Node* CurrentTarget() const;
    bool IsParcelInHand() const { return orderInHand_; }
    bool IsParcelInBox() const { return orderInBox_; }
    bool IsBoxInReach() const { return inBoxZone_; }

    // The order cycle.

    void AcceptOrder();
    void DeclineOrder();
    /// Bare transitions for a scene to bind: no parcel, no reward and no record.
    void OnReachedPickup(Node* pickup);
    void OnReachedDrop(Node* drop);

    // On foot.

    void SetPickupZone(bool inside);
    void SetDropZone(bool inside);
    void SetBoxZone(bool inside, DeliveryBoxAnimator* animator);
    void OnAnyZoneExit();
    void OnOrderInteractButtonClicked();
    /// False while the parcel of a trip is out of the box.
    bool CanMountBikeNow() const;
    void SyncCarryVisualForActiveCharacter();
    void BoxOpenSound();
    void BoxCloseSound();
    void BoxOpenCloseSound();
    void ClickButtonSound();

    // The phone.

    void SetDefaultBikePhoneRig(BikePhoneRig* rig);
    void RefreshPhoneForCurrentState();
    void RefreshBikePhoneUI();
    void ForceSyncPhoneBadgeNow();
    void ForceSyncPhoneOutlineNow();
    void OnPhoneButtonClicked();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnBackground(bool inBackground) override;
    void OnQuit() override;

    void ShowMessage(const char* message, float seconds, Color color);
    static void PlaySound(const AudioClipPtr& clip);

    // Offers.
    Routine StartOrdersWhenTutorialReady();
    void StartOrderLoop();
    Routine OrderGeneratorLoop();
    void RaiseOffer();
    Routine CountdownRoutine(float time);
    void StopCountdown();
    void CloseOffer();
    void ExpireOrder();
    bool IsOfferPending() const;

    // The shuffle bag.
    void GenerateNewOrderData();
    std::vector<int> EnsureBag();
    std::vector<int> BuildNewBag();
    int GetNextOrderIndexFromBag();

    // Trips.
    void ChoosePickupPoint();
    void ChooseDropPoint();
    void ShowTripOnHud(float seconds);
    const char* TaskStatus() const;
    void StartDeliveryTimer(float seconds);
    void StopDeliveryTimer();
    Routine DeliveryTimer(float seconds);
    void ConfirmPickupAndStartDrop();
    void ConfirmDropAndComplete();
    void SendCustomerOff();
    void RewardDelivery(int completedLevelNo);
    Routine ShowConfetti(float seconds);
    void EndTrip();
    void CancelDeliveryAndReturnToWaiting();
    void HardResetDeliveryState();
    void UpdateMinimapRouteForCurrentState();
    void StopMinimapRoutes();

    // The stored record of the run.
    static int GetOrderLevelNo();
    static int GetProgressLevelNo();
    static bool IsFlagSet(const char* key);
    static void MarkOrderRunStarted(int levelNo, bool isRestart);
    static void MarkOrderRunFailed(int levelNo);
    static void MarkOrderRunCompleted(int levelNo, bool wasRestart);
    void MarkOrderRunInterrupted();

    // The interact button and the parcel.
    DeliveryBoxAnimator* ActiveBox() const;
    bool CanToggleBoxFreely() const;
    bool CanPickUp() const;
    void EvaluateInteractButton();
    void OfferBoxAction();
    void HideInteractButton();
    void SetIdleBoxOpen(bool open);
    void PickUpParcel();
    void UseBox();
    void StoreParcel();
    void TakeParcelOut();
    void ApplyPlayerCarryState(bool hasParcelInHand);
    void UpdateBoxHintArrow();

    // The phone's views.
    BikePhoneRig* ActivePhoneRig() const;
    void ShowWaitingStateOnBike();
    void ApplyOfferUIToRig(BikePhoneRig& rig);
    void ApplyTaskUIToRig(BikePhoneRig& rig);
    void ShowTaskInPlaceOfOffer(BikePhoneRig& rig);
    void ShowTaskStatus(BikePhoneRig& rig);
    void UpdateTimerUIOnBike(float seconds);
    void UpdateTaskTimerUI(float seconds);
    void SyncPhoneBadgeWithPhoneState();
    void SyncPhoneOutline();

    Ref<OrderAlertHUD> hud_;
    Ref<BikePhoneRig> defaultBikePhoneRig_;

    DeliveryState deliveryState_ = DeliveryState::Waiting;
    bool hasActiveOrder_ = false;
    std::optional<OrderItem> currentOrder_;
    RoutineHandle orderRoutine_, countdownRoutine_, deliveryTimerRoutine_;
    float offerTotalSeconds_ = 0, taskTotalSeconds_ = 0;
    /// Counts attempts, so that a box that finishes late can tell that its attempt is over.
    int deliverySessionId_ = 0;

    Ref<Node> currentPickup_, currentDrop_, cachedMinimapStartPoint_;
    Ref<PickUp> currentPickupComp_;
    Ref<DropOff> currentDropComp_;

    bool pickedUpConfirmed_ = false, orderInBox_ = false, orderInHand_ = false;
    bool inPickupZone_ = false, inDropZone_ = false, inBoxZone_ = false;
    bool boxIsOpenIdle_ = false;
    Ref<DeliveryBoxAnimator> boxInRange_;
};

}  // namespace courier
