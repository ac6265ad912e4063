#include "game/economy/BikeShopItemUI.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/BikeSelectionManager.h"
#include "game/economy/CurrencyManager.h"

namespace courier {

void BikeShopItemUI::OnCreate() {
    if (!mainButton) mainButton = GetNode().GetInChildren<Button>(Inactive::Include);
    if (!buttonImage && mainButton) buttonImage = mainButton->GetNode().Get<Image>();
}

void BikeShopItemUI::OnEnable() {
    Refresh();
    if (CurrencyManager::Instance) CurrencyManager::Instance->OnMoneyChanged.Add(*this, [this](int) { Refresh(); });
    if (manager) manager->OnShopStateChanged.Add(*this, &BikeShopItemUI::Refresh);
}

void BikeShopItemUI::OnDisable() {
    if (CurrencyManager::Instance) CurrencyManager::Instance->OnMoneyChanged.Remove(*this);
    if (manager) manager->OnShopStateChanged.Remove(*this);
}

void BikeShopItemUI::Refresh() {
    if (!manager || !buttonImage) return;
    if (ccText) ccText->text = manager->GetBikeCC(bikeIndex);
    if (mainButton) mainButton->interactable = true;

    const bool equipped = manager->IsEquipped(bikeIndex);
    const bool forSale = !equipped && !manager->IsUnlocked(bikeIndex);
    buttonImage->sprite = forSale ? spriteBuy : equipped ? spriteEquipped : spriteEquip;
    SetActive(priceText, forSale);
    if (forSale && priceText) priceText->text = std::to_string(manager->GetPrice(bikeIndex)) + priceSuffix;
}

void BikeShopItemUI::OnMainButtonClicked() {
    if (!manager || manager->IsEquipped(bikeIndex)) return;
    if (manager->IsUnlocked(bikeIndex)) {
        manager->SelectBike(bikeIndex, false);
    } else if (CurrencyManager::Instance && CurrencyManager::Instance->CanAfford(manager->GetPrice(bikeIndex))) {
        manager->TryBuyBike_AutoSelectAndShow(bikeIndex);
    } else {
        Log::Info("Not enough money");
        SetActive(manager->coinPanel, true);
    }
}

}  // namespace courier
