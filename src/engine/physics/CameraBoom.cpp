/*
 * Places the camera once a frame by casting a ball from the pivot towards the wanted spot and
 * stopping where it hits. Place gets the start from Origin and the free distance from FreeLength,
 * then moves reach_ towards that distance. How short the reach is decides whether the subject's
 * meshes are hidden. Disabling shows them again.
 */
#include "engine/physics/CameraBoom.h"

#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"

namespace courier {
namespace {

constexpr float kEaseOutRate = 4;       ///< Per second.
constexpr float kTeleportDistance = 3;  ///< Further than anything travels in one frame.
constexpr float kHideWithin = 0.7f, kShowBeyond = 0.85f;

}  // namespace

void CameraBoom::OnEnable() {
    lastPivot_.reset();
    GetWorld().At(Phase::Pose).Add(*this, &CameraBoom::Place);
}

void CameraBoom::OnDisable() {
    GetWorld().At(Phase::Pose).Remove(*this);
    HideSubject(false);
}

void CameraBoom::Place() {
    if (!pivot || !IsActiveAndEnabled()) return;
    const Vec3 offset = pivot->Rotation() * (shoulder - kForward * length);
    const Ray boom{Origin(), Normalized(offset)};
    const float free = offset == Vec3(0) ? 0 : FreeLength(boom, glm::length(offset));

    const bool cut = !lastPivot_ || glm::distance(*lastPivot_, pivot->Position()) > kTeleportDistance;
    lastPivot_ = pivot->Position();
    // With a reach of 2, a free length of 1 is taken at once, or the camera would be in the wall;
    // one of 3 is approached gradually.
    reach_ =
        cut || free < reach_ ? free : Lerp(reach_, free, SmoothingFactor(kEaseOutRate, GetClock().UnscaledDelta()));
    GetNode().SetPose(boom.origin + boom.direction * reach_, pivot->Rotation());
    // The two limits keep the meshes from flickering: hidden below 0.7, they stay so until the
    // reach is 0.85.
    HideSubject(reach_ < (hidden_.empty() ? kHideWithin : kShowBeyond));
}

Vec3 CameraBoom::Origin() const {
    if (!anchor) return pivot->Position();
    const Vec3 rise = pivot->Position() - anchor->Position();
    const float height = glm::length(rise);
    if (height == 0) return anchor->Position();
    const Ray up{anchor->Position(), rise / height};
    return up.origin + up.direction * FreeLength(up, height);
}

float CameraBoom::FreeLength(const Ray& boom, float wanted) const {
    const auto hit = GetWorld().Use<Physics>().SphereCast(boom, radius, wanted, blockedBy);
    return hit ? hit->distance : wanted;
}

void CameraBoom::HideSubject(bool hide) {
    if (!hide) {
        for (const Ref<Component>& mesh : std::exchange(hidden_, {})) {
            if (mesh) mesh->SetEnabled(true);
        }
    } else if (subject && hidden_.empty()) {
        for (MeshRenderer* mesh : subject->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
            // Meshes that were already off are not recorded, so showing the subject again leaves
            // them off.
            if (!mesh->IsEnabled()) continue;
            mesh->SetEnabled(false);
            hidden_.emplace_back(mesh);
        }
    }
}

}  // namespace courier
