#pragma once

#include "engine/core/Component.h"

namespace courier {

class BikeFuelSystem;
class Button;
class Image;
class Text;

/// The fuel gauge and the out-of-fuel panel, shared by all bikes. Every field is optional.
class BikeFuelUI : public Component {
public:
    Ref<Node> hudRoot;
    Ref<Image> fuelFill;
    Ref<Text> fuelTimeText;
    Ref<Node> emptyPanel;
    Ref<Button> buyButton, rewardButton;  ///< Opening the panel replaces all their click listeners.
    Ref<Text> priceText, notEnoughText;

    void UpdateFuelBar(float fuelLeft, float tankSeconds);
    void ShowEmptyPanel(BikeFuelSystem* fuel);
    void HideEmptyPanel();

private:
    void OnCreate() override { HideEmptyPanel(); }

    void Rebind(Button* button, void (BikeFuelUI::*handler)());
    void OnBuyClicked();
    void OnRewardClicked();

    Ref<BikeFuelSystem> currentFuel_;
};

}  // namespace courier
