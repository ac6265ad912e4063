#pragma once

#include "engine/core/Component.h"

namespace courier {

class Button;
class CanvasGroup;
class Icon;
class Image;
class Text;

/// Shows a button's state, in real time: it sinks and lights up while pressed, and fades while it is switched off.
class ButtonLook : public Component {
public:
    Ref<Button> button;
    Ref<CanvasGroup> body;  ///< Holds all that is seen of the button.
    Ref<Image> face, glow;
    Ref<Icon> icon;  ///< Either may be missing.
    Ref<Text> label;

private:
    void OnFrame() override;
    void OnDisable() override { ShowDepth(0); }

    void ShowDepth(float depth);

    float depth_ = 0;  ///< 1 when pressed.
};

}  // namespace courier
