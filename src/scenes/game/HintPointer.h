#pragma once

#include <array>
#include <functional>

#include "engine/core/Component.h"

namespace courier {

class Image;
class UiRect;

/// Keeps rippling rings on a control and a bobbing speech bubble beside it, wherever the control goes. Both are
/// hidden while the control is. Its node's rectangle fills the canvas.
class HintPointer : public Component {
public:
    std::function<const UiRect*()> control;
    Vec2 side{0, 1};  ///< From the control to the bubble, along one axis.

    Ref<Node> shown;   ///< Holds the rest.
    Ref<UiRect> spot;  ///< Laid over the control.
    std::array<Ref<Image>, 2> ripples;
    Ref<UiRect> bubble, tail;

private:
    void OnEnable() override { OnLateFrame(); }
    void OnLateFrame() override;
    void PlaceBubble(const Rect& target, const Rect& screen, float phase);
};

}  // namespace courier
