#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace courier {

class BikeSelectionManager;
class MoneyFXLink;
class UiRect;

/// The player's money. Every change is saved and announced.
class CurrencyManager : public Component {
public:
    static constexpr const char* PREF_MONEY = "CM_MONEY";
    static constexpr int kAdReward = 100;
    static inline Ref<CurrencyManager> Instance;

    Event<int> OnMoneyChanged;  ///< With the new balance.
    int startingMoney = 100;
    Ref<BikeSelectionManager> bikeSelectionManager;  ///< Owns the coin panel, which a reward closes.
    Ref<MoneyFXLink> bikeCoinPanelFx;

    bool playFXOnAddMoney = true;
    Ref<UiRect> defaultSpawnFrom, defaultTargetTo;
    int fxBurstCount = -1;  ///< 0 or less: the effect's own count.
    int minAmountToPlayFX = 1;

    AudioClipPtr moneyAddedSfx;
    float moneySfxVolumeScale = 1;
    bool playSfxOnAddMoney = true;
    float moneySfxMinInterval = 0.05f;  ///< Real time, so that a run of payments sounds once.

    int Money() const { return money_; }
    bool CanAfford(int cost) const { return money_ >= cost; }
    void AddMoney(int amount);
    /// Flies notes between these anchors, whatever the settings of the plain add say.
    void AddMoney(int amount, UiRect* spawnFrom, UiRect* targetTo, int burstCount);
    bool TrySpend(int cost);
    void SetMoney(int value);
    void ShowRewardForMoney();

private:
    void OnCreate() override;
    void OnFirstFrame() override { OnMoneyChanged.Raise(money_); }
    void GrantReward();
    void PlayMoneySound();

    int money_ = 0;
    double lastMoneySfxTime_ = -999;
};

}  // namespace courier
