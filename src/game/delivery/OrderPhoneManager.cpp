/*
 * Starts the order cycle and answers the small questions that the rest of the class asks. The HUD,
 * the default phone and the minimap route are looked up on the first frame, and the waiting view
 * goes up before the routine that raises offers begins. From then on deliveryState_ decides what
 * counts as a trip and where it leads. Messages and sounds go through helpers that do nothing when
 * the HUD or the sound manager is absent.
 */
#include "game/delivery/OrderPhoneManager.h"

#include "engine/core/World.h"
#include "engine/minimap/MinimapRoute.h"
#include "game/delivery/BikePhoneRig.h"
#include "game/delivery/OrderAlertHUD.h"
#include "game/economy/SoundManager.h"

namespace courier {

void OrderPhoneManager::OnCreate() {
    ClaimInstance(Instance, this);
}

void OrderPhoneManager::OnFirstFrame() {
    World& world = GetWorld();
    hud_ = OrderAlertHUD::Instance;
    // The search includes inactive objects, so a HUD that starts hidden is still found.
    if (!hud_) hud_ = world.FindComponent<OrderAlertHUD>(Inactive::Include);
    if (!defaultBikePhoneRig_) defaultBikePhoneRig_ = world.FindComponent<BikePhoneRig>(Inactive::Include);
    if (!minimapRoutes) minimapRoutes = world.FindComponent<MinimapRoute>(Inactive::Include);

    HideInteractButton();
    if (hud_) hud_->ShowWaitingUI();
    StartRoutine(StartOrdersWhenTutorialReady());
}

const char* OrderPhoneManager::StateName() const {
    // Indexed by the enum's value, so the order must match DeliveryState.
    static constexpr const char* kNames[] = {"Waiting", "Offer", "ToPickup", "ToDrop"};
    return kNames[int(deliveryState_)];
}

bool OrderPhoneManager::IsDeliveringNow() const {
    return deliveryState_ == DeliveryState::ToPickup || deliveryState_ == DeliveryState::ToDrop;
}

Node* OrderPhoneManager::CurrentTarget() const {
    if (!IsDeliveringNow()) return nullptr;
    return deliveryState_ == DeliveryState::ToPickup ? currentPickup_ : currentDrop_;
}

void OrderPhoneManager::ShowMessage(const char* message, float seconds, Color color) {
    if (hud_) hud_->ShowMountBikeText(message, seconds, color);
}

void OrderPhoneManager::PlaySound(const AudioClipPtr& clip) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySfx(clip, 1);
}

void OrderPhoneManager::BoxOpenSound() {
    PlaySound(boxOpenClip);
}

void OrderPhoneManager::BoxCloseSound() {
    PlaySound(boxCloseClip);
}

void OrderPhoneManager::BoxOpenCloseSound() {
    PlaySound(boxOpenCloseClip);
}

void OrderPhoneManager::ClickButtonSound() {
    PlaySound(clickClip);
}

}  // namespace courier
