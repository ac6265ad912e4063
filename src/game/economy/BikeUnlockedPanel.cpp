#include "game/economy/BikeUnlockedPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace courier {

void BikeUnlockedPanel::OnCreate() {
    if (continueButton) continueButton->clicked.Add(*this, &BikeUnlockedPanel::Hide);
    Hide();
}

void BikeUnlockedPanel::Show(Sprite icon, const std::string& bikeName, const std::string& engineCC) {
    if (bikeImage) bikeImage->sprite = std::move(icon);
    if (nameText) nameText->text = bikeName;
    if (ccText) ccText->text = engineCC;
    Root().SetActive(true);
}

}  // namespace courier
