#pragma once

#include "engine/core/Component.h"

namespace courier {

class WorldLine;

/// Lays the WorldLine of its node along the shortest walk from the node to a destination.
class NavmeshPathDraw : public Component {
public:
    Vec3 destination{0};  ///< Zero means none.
    bool recalculatePath = true;
    float recalculationTime = 0;  ///< Scaled seconds between redraws.
    LayerMask groundLayers = 0;
    float offsetHeight = 0;

    /// Draws now, and goes on redrawing after a Stop.
    void Draw();
    void Stop();

private:
    void OnCreate() override;
    void OnFrame() override;

    Vec3 ProjectToGround(const Vec3& point) const;

    Ref<WorldLine> lr_;
    float time_ = 0;
    bool stopped_ = false;
};

}  // namespace courier
