#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"

namespace courier {

/// In the Pose phase, holds its node behind `pivot`, looking the same way, and pulls it in where a wall is in
/// between. It comes in at once, eases back out, and snaps when it is enabled or the pivot is teleported.
/// With an `anchor`, a pivot that has risen into something is taken back down to below it.
class CameraBoom : public Component {
public:
    Ref<Node> pivot;
    Vec3 shoulder{0};     ///< Offset from the pivot, in its space.
    float length = 4;     ///< Metres behind the shoulder.
    float radius = 0.3f;  ///< Kept clear around the camera.
    LayerMask blockedBy = 0;
    /// Optional: its meshes are hidden while the camera is squeezed too close to be outside them.
    Ref<Node> subject;
    /// Optional: a point that is never inside anything, such as the feet below the pivot.
    Ref<Node> anchor;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Place();
    Vec3 Origin() const;
    float FreeLength(const Ray& boom, float wanted) const;
    void HideSubject(bool hide);

    std::optional<Vec3> lastPivot_;
    float reach_ = 0;  ///< Metres from the pivot.
    std::vector<Ref<Component>> hidden_;
};

}  // namespace courier
