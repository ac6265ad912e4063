#include "game/economy/BikeSelectionManager.h"

#include "game/bike/SimpleBikeController.h"
#include "game/delivery/BikePhoneRig.h"
#include "game/delivery/OrderAlertHUD.h"
#include "game/delivery/OrderPhoneManager.h"
#include "game/economy/BikeUnlockedPanel.h"
#include "game/economy/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "platform/Preferences.h"

namespace courier {

namespace {

constexpr float kMessageSeconds = 2;

void Refuse(const char* reason) {
    if (OrderAlertHUD::Instance) OrderAlertHUD::Instance->ShowMountBikeText(reason, kMessageSeconds);
}

}  // namespace

void BikeSelectionManager::OnCreate() {
    for (const BikeData& row : bikes) {
        if (row.defaultUnlocked) Prefs().SetInt(PREF_UNLOCKED + row.id, 1);
    }
    Prefs().Save();
}

void BikeSelectionManager::OnFirstFrame() {
    // A stored choice that is not an owned bike must not leave the courier without one.
    const int stored = Prefs().GetInt(PREF_EQUIPPED, -1);
    SelectBike(IsUnlocked(stored) ? stored : FirstDefaultIndex(), true);
}

int BikeSelectionManager::FirstDefaultIndex() const {
    const auto found = std::ranges::find(bikes, true, &BikeData::defaultUnlocked);
    return found == bikes.end() ? 0 : int(found - bikes.begin());
}

bool BikeSelectionManager::IsUnlocked(int index) const {
    return HasRow(index) && Prefs().GetInt(PREF_UNLOCKED + Row(index).id) == 1;
}

bool BikeSelectionManager::IsEquipped(int index) const {
    return HasRow(index) && Prefs().GetInt(PREF_EQUIPPED, -1) == index;
}

void BikeSelectionManager::SelectBike(int index, bool force) {
    if (!HasRow(index)) return;
    if (!IsUnlocked(index)) return Refuse("Bike is locked");
    if (!force && index == currentIndex_) return;
    if (GameManager::Instance && GameManager::Instance->IsPlayerOnBike()) return Refuse("Dismount bike to change");
    SimpleBikeController* bike = Row(index).bike;
    if (!bike) return;

    SwapIn(*bike);
    currentIndex_ = index;
    Prefs().SetInt(PREF_EQUIPPED, index);
    Prefs().Save();
    OnShopStateChanged.Raise();
}

void BikeSelectionManager::SwapIn(SimpleBikeController& bike) {
    const SimpleBikeController* old = Row(currentIndex_).bike;
    const Node& spot = (old ? *old : bike).GetNode();
    const Vec3 position = spot.Position();
    const Quat rotation = spot.Rotation();
    HideAllBikes();
    bike.GetNode().SetPose(position, rotation);
    bike.GetNode().SetActive(true);
    bike.ResetBikeState();

    if (GameManager* game = GameManager::Instance) {
        game->SetCurrentBike(&bike);
        // A hidden bike's mount zone reports no exit, and would go on offering a ride on it.
        if (game->bikeInRange && game->bikeInRange != &bike) game->ClearBikeInRange(game->bikeInRange);
    }
    if (OrderPhoneManager* orders = OrderPhoneManager::Instance) {
        if (auto* phone = bike.GetNode().Get<BikePhoneRig>()) orders->SetDefaultBikePhoneRig(phone);
        orders->ForceSyncPhoneOutlineNow();
    }
}

void BikeSelectionManager::HideAllBikes() {
    for (const BikeData& row : bikes) SetActive(row.bike, false);
}

bool BikeSelectionManager::TryBuyBike(int index) {
    if (!HasRow(index)) return false;
    if (IsUnlocked(index)) return true;
    if (!CurrencyManager::Instance || !CurrencyManager::Instance->TrySpend(GetPrice(index))) {
        Refuse("Not enough money");
        return false;
    }
    Prefs().SetInt(PREF_UNLOCKED + Row(index).id, 1);
    Prefs().Save();
    OnShopStateChanged.Raise();
    return true;
}

bool BikeSelectionManager::TryBuyBike_AutoSelectAndShow(int index) {
    const bool isNew = !IsUnlocked(index);
    if (!TryBuyBike(index)) return false;
    SelectBike(index, isNew);
    if (isNew && unlockedPanel) unlockedPanel->Show(GetBikeIcon(index), GetBikeName(index), GetBikeCC(index));
    return true;
}

Node* BikeSelectionManager::GetAndActivateEquippedBike() {
    SimpleBikeController* bike = Row(Prefs().GetInt(PREF_EQUIPPED, -1)).bike;
    if (!bike) return nullptr;
    HideAllBikes();
    bike->GetNode().SetActive(true);
    bike->ResetBikeState();
    return &bike->GetNode();
}

}  // namespace courier
