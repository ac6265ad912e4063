#include "game/economy/CurrencyManager.h"

#include "engine/ui/UiRect.h"
#include "game/ads/AdManager.h"
#include "game/economy/BikeSelectionManager.h"
#include "game/economy/MoneyFXLink.h"
#include "game/economy/SoundManager.h"
#include "platform/Preferences.h"

namespace courier {

void CurrencyManager::OnCreate() {
    if (ClaimInstance(Instance, this)) money_ = std::max(Prefs().GetInt(PREF_MONEY, startingMoney), 0);
}

void CurrencyManager::SetMoney(int value) {
    money_ = std::max(value, 0);
    Prefs().SetInt(PREF_MONEY, money_);
    Prefs().Save();
    OnMoneyChanged.Raise(money_);
}

void CurrencyManager::AddMoney(int amount) {
    const bool flyNotes = playFXOnAddMoney && amount >= minAmountToPlayFX;
    AddMoney(amount, flyNotes ? defaultSpawnFrom.Get() : nullptr, defaultTargetTo, fxBurstCount);
}

void CurrencyManager::AddMoney(int amount, UiRect* spawnFrom, UiRect* targetTo, int burstCount) {
    if (amount <= 0) return;
    SetMoney(SaturatingAdd(money_, amount));
    PlayMoneySound();
    if (MoneyFlyToBarFX::Instance) MoneyFlyToBarFX::Instance->Play(spawnFrom, targetTo, burstCount);
}

bool CurrencyManager::TrySpend(int cost) {
    if (!CanAfford(cost)) return false;
    if (cost > 0) SetMoney(money_ - cost);
    return true;
}

void CurrencyManager::PlayMoneySound() {
    if (!playSfxOnAddMoney || !moneyAddedSfx || !SoundManager::Instance) return;
    const double now = GetClock().RealTime();
    if (now - lastMoneySfxTime_ < moneySfxMinInterval) return;
    lastMoneySfxTime_ = now;
    SoundManager::Instance->PlaySfx(moneyAddedSfx, moneySfxVolumeScale);
}

void CurrencyManager::ShowRewardForMoney() {
    if (Quorvantel::AdMob::AdManager* ads = Quorvantel::AdMob::AdManager::Main) {
        ads->DisplayRewardedAd({}, {}, {}, {}, WhileAlive(*this, [this] { GrantReward(); }));
    }
}

void CurrencyManager::GrantReward() {
    if (bikeCoinPanelFx && bikeCoinPanelFx->spawnFrom && bikeCoinPanelFx->targetTo) {
        AddMoney(kAdReward, bikeCoinPanelFx->spawnFrom, bikeCoinPanelFx->targetTo, bikeCoinPanelFx->burstCount);
    } else {
        AddMoney(kAdReward);
    }
    if (bikeSelectionManager) SetActive(bikeSelectionManager->coinPanel, false);
}

}  // namespace courier
