#include "game/economy/CurrencyTextBinder.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/economy/CurrencyManager.h"

namespace courier {

void CurrencyTextBinder::OnCreate() {
    if (!moneyText) moneyText = GetNode().Get<Text>();
}

Routine CurrencyTextBinder::Attach() {
    if (!CurrencyManager::Instance) co_await NextFrame();
    if (CurrencyManager* account = CurrencyManager::Instance) {
        account->OnMoneyChanged.Add(*this, &CurrencyTextBinder::OnMoneyChanged);
        Show(account->Money());
    } else {
        Log::Error("CurrencyManager.Instance is STILL null. CurrencyManager may be missing/disabled.");
    }
}

void CurrencyTextBinder::OnDisable() {
    if (CurrencyManager::Instance) CurrencyManager::Instance->OnMoneyChanged.Remove(*this);
    StopAllRoutines();
}

void CurrencyTextBinder::OnMoneyChanged(int target) {
    if (!moneyText) return;
    countRoutine_.Stop();
    countRoutine_ = StartRoutine(CountTo(target));
}

Routine CurrencyTextBinder::CountTo(int target) {
    const double start = displayedValue_;
    for (float elapsed = 0; animate && elapsed < countDuration;) {
        elapsed += useUnscaledTime ? GetClock().UnscaledDelta() : GetClock().Delta();
        Show(RoundToInt(start + (target - start) * SmoothStep(elapsed / countDuration)));
        co_await NextFrame();
    }
    Show(target);
}

void CurrencyTextBinder::Show(int value) {
    displayedValue_ = value;
    if (moneyText) moneyText->text = std::to_string(value) + suffix;
}

}  // namespace courier
