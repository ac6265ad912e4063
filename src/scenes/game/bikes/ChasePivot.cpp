/*
 * Places the camera's pivot over the bike in each late frame and sets the lens. Sideways position
 * is taken from the bike unsmoothed, while heading, height, speed and ducking each approach their
 * targets at a rate of their own.
 */
#include "scenes/game/bikes/ChasePivot.h"

#include "engine/physics/CameraBoom.h"
#include "engine/physics/Physics.h"
#include "engine/render/VirtualCamera.h"
#include "game/bike/SimpleBikeController.h"
#include "scenes/Layers.h"

namespace courier {
namespace {

constexpr float kHeight = 1.85f;  ///< Over the rider's helmet, so that the road ahead stays in view.
constexpr float kPitch = 12.5f;
constexpr float kDuckedHeight = 1.6f, kDuckedPitch = 4;
constexpr float kAwningReach = 2.3f, kAboveHedges = 4;                             ///< Where a wall is felt for.
constexpr float kSwingRate = 6, kDuckRate = 4, kHeightRate = 6, kLensRate = 2.5f;  ///< Per second.
constexpr float kRestingLens = 57, kLensPerSpeed = 0.5f;                           ///< Degrees, and degrees per m/s.
constexpr float kTeleportDistance = 3, kTeleportTurn = 60;  ///< More than any one frame of riding.

}  // namespace

void ChasePivot::OnLateFrame() {
    boom->SetEnabled(camera->IsEnabled());
    // Forgetting the position makes the first frame after switching on a cut.
    if (!camera->IsEnabled()) return lastPosition_.reset();

    const Vec3 position = bike->GetNode().Position();
    const float heading = YawOf(bike->GetNode().Forward());
    const bool cut = !lastPosition_ || glm::distance(*lastPosition_, position) > kTeleportDistance ||
                     std::abs(DeltaAngle(lastHeading_, heading)) > kTeleportTurn;
    lastPosition_ = position;
    lastHeading_ = heading;

    // On a cut the share is 1, which lands every smoothed value on its target at once.
    const auto share = [&](float rate) { return cut ? 1 : SmoothingFactor(rate, GetClock().Delta()); };
    // Turns the short way: from 170 to -170 degrees is a step of 20, not -340. The outer call
    // keeps the sum wrapped.
    yaw_ = DeltaAngle(0, yaw_ + DeltaAngle(yaw_, heading) * share(kSwingRate));
    height_ = Lerp(height_, position.y, share(kHeightRate));
    pace_ = Lerp(pace_, std::max(bike->CurrentSpeed(), 0.0f), share(kLensRate));
    const bool besideWall =
        GetWorld().Use<Physics>().CheckSphere(position + kUp * kAboveHedges, kAwningReach, MaskOf(Layers::kWall));
    ducking_ = Lerp(ducking_, besideWall ? 1.0f : 0.0f, share(kDuckRate));

    GetNode().SetPose(AtHeight(Flat(position), height_ + Lerp(kHeight, kDuckedHeight, ducking_)),
                      Euler(Lerp(kPitch, kDuckedPitch, ducking_), yaw_, 0));
    // At a smoothed 20 m/s the lens is 57 + 10 = 67 degrees.
    camera->fieldOfView = kRestingLens + kLensPerSpeed * pace_;
}

}  // namespace courier
