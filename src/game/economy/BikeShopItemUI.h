#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/render/Bitmap.h"

namespace courier {

class BikeSelectionManager;
class Button;
class Image;
class Text;

/// One bike's row in the shop, whose button buys it or equips it.
class BikeShopItemUI : public Component {
public:
    Ref<BikeSelectionManager> manager;
    int bikeIndex = 0;
    Ref<Button> mainButton;  ///< The first button in the row unless set.
    Ref<Image> buttonImage;  ///< That button's image unless set.
    Sprite spriteBuy, spriteEquip, spriteEquipped;
    Ref<Text> priceText;
    std::string priceSuffix = ".0 $";
    Ref<Text> ccText;

    void Refresh();
    void OnMainButtonClicked();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace courier
