#pragma once

#include <optional>

#include "engine/core/Component.h"

namespace courier {

class CameraBoom;
class SimpleBikeController;
class VirtualCamera;

/// The point above a bike that the third-person camera hangs behind. It never falls behind the bike, but swings
/// round after it and irons out kerbs. Beside a building it ducks under the awnings. It snaps when the camera is
/// switched on and when the bike is teleported.
class ChasePivot : public Component {
public:
    Ref<SimpleBikeController> bike;
    Ref<CameraBoom> boom;       ///< Works only while the camera does, so that it snaps too.
    Ref<VirtualCamera> camera;  ///< Its lens widens with speed.

private:
    void OnEnable() override { lastPosition_.reset(); }
    void OnLateFrame() override;

    std::optional<Vec3> lastPosition_;
    float lastHeading_ = 0;
    float yaw_ = 0, height_ = 0, pace_ = 0, ducking_ = 0;
};

}  // namespace courier
