#pragma once

#include "engine/core/Component.h"

namespace courier {

class NavmeshPathDraw;

/// The path guide under an on-foot rig: points a route line at the bike, so that the player finds the way back.
/// It aims once, a frame after it is enabled.
class DrawAndStopInputs : public Component {
public:
    Ref<NavmeshPathDraw> navmeshDraw;  ///< If not set, the one on this node.

    /// Aims again in a frame, unless the guide is switched off.
    void ForceRefreshDestination();

private:
    void OnCreate() override;
    void OnEnable() override { ForceRefreshDestination(); }
    void OnDisable() override;

    Routine AimNextFrame();
    NavmeshPathDraw* Line();

    RoutineHandle routine_;
};

}  // namespace courier
