/*
 * Draws the fuel gauge and runs the out-of-fuel panel for the tank that opened it last.
 * ShowEmptyPanel remembers that tank and wires the buttons; a buy click asks it for fuel, then
 * closes the panel or shows the refusal. Hiding the panel forgets the tank, so a later buy click
 * does nothing.
 */
#include "game/bike/BikeFuelUI.h"

#include <fmt/core.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bike/BikeFuelSystem.h"
#include "game/delivery/OrderAlertHUD.h"

namespace courier {
namespace {

constexpr const char* kNotEnoughMoney = "Not enough money";
constexpr float kMessageSeconds = 2;

void ShowMessage(const char* text) {
    if (OrderAlertHUD::Instance) OrderAlertHUD::Instance->ShowMountBikeText(text, kMessageSeconds);
}

}  // namespace

void BikeFuelUI::UpdateFuelBar(float fuelLeft, float tankSeconds) {
    SetActive(hudRoot, true);
    if (fuelFill) fuelFill->fillAmount = tankSeconds > 0 ? Clamp01(fuelLeft / tankSeconds) : 0;
    // Rounded up so that the clock reads 00:00 only when nothing is left: 29.2 shows as 00:30 and
    // 0.1 as 00:01.
    const int seconds = RoundToInt(std::ceil(fuelLeft));
    if (fuelTimeText) fuelTimeText->text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void BikeFuelUI::ShowEmptyPanel(BikeFuelSystem* fuel) {
    currentFuel_ = fuel;
    SetActive(emptyPanel, true);
    if (priceText && fuel) priceText->text = std::to_string(fuel->FuelPrice());
    SetActive(notEnoughText, false);
    Rebind(buyButton, &BikeFuelUI::OnBuyClicked);
    Rebind(rewardButton, &BikeFuelUI::OnRewardClicked);
}

void BikeFuelUI::HideEmptyPanel() {
    SetActive(emptyPanel, false);
    SetActive(notEnoughText, false);
    currentFuel_ = nullptr;
}

void BikeFuelUI::Rebind(Button* button, void (BikeFuelUI::*handler)()) {
    if (!button) return;
    // Without this, each opening of the panel would add another listener, and one click could buy
    // several tanks.
    button->clicked.Clear();
    button->clicked.Add(*this, handler);
}

void BikeFuelUI::OnBuyClicked() {
    if (!currentFuel_) return;
    if (currentFuel_->TryBuyFuel()) return HideEmptyPanel();
    SetActive(notEnoughText, true);
    if (notEnoughText) notEnoughText->text = kNotEnoughMoney;
    ShowMessage(kNotEnoughMoney);
}

void BikeFuelUI::OnRewardClicked() {
    ShowMessage("Reward coming soon");
}

}  // namespace courier
