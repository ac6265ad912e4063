#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace courier {

/// The way along the roads from a moving start to a destination, for a Minimap to draw.
class MinimapRoute : public Component {
public:
    Ref<Node> startingPoint, destination;

    void Show() { showing_ = true; }
    void Hide() { showing_ = false; }
    bool IsShowing() const { return showing_; }

    /// The route as it runs now, seen from above; empty while none is showing.
    std::vector<Vec2> Points() const;

private:
    bool showing_ = false;
};

}  // namespace courier
