#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/render/Bitmap.h"

namespace courier {

class Button;
class Image;
class Text;

/// Announces a bike that has just been bought.
class BikeUnlockedPanel : public Component {
public:
    Ref<Node> root;  ///< The component's own node unless set.
    Ref<Image> bikeImage;
    Ref<Text> nameText, ccText;
    Ref<Button> continueButton;

    void Show(Sprite icon, const std::string& bikeName, const std::string& engineCC);
    void Hide() { Root().SetActive(false); }

private:
    void OnCreate() override;
    Node& Root() const { return root ? *root : GetNode(); }
};

}  // namespace courier
