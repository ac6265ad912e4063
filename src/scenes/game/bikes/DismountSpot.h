#pragma once

#include "engine/core/Component.h"

namespace courier {

class SimpleBikeController;

/// Keeps its node, a bike's dismount point, upright on free ground beside the bike whenever the rider could get off.
class DismountSpot : public Component {
public:
    Ref<SimpleBikeController> bike;

private:
    void OnFrame() override;

    bool TryPlace(const Vec3& seat, const Vec3& offset, const Quat& facing);
};

}  // namespace courier
