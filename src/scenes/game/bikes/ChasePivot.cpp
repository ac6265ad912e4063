#include "scenes/game/bikes/ChasePivot.h"

#include "engine/render/VirtualCamera.h"
#include "game/bike/SimpleBikeController.h"

namespace courier {
namespace {

constexpr float kHeight = 1.95f;  ///< Over the rider's helmet, so that the road ahead stays in view.
constexpr float kPitch = 12;
constexpr float kSwingRate = 6, kHeightRate = 6, kLensRate = 2.5f;  ///< Per second.
constexpr float kRestingLens = 58, kLensPerSpeed = 0.6f;            ///< Degrees, and degrees per m/s.
constexpr float kTeleportDistance = 3, kTeleportTurn = 60;          ///< More than any one frame of riding.

}  // namespace

void ChasePivot::OnLateFrame() {
    if (!bike || !camera || !camera->IsEnabled()) return lastPosition_.reset();

    const Vec3 position = bike->GetNode().Position();
    const float heading = YawOf(bike->GetNode().Forward());
    const bool cut = !lastPosition_ || glm::distance(*lastPosition_, position) > kTeleportDistance ||
                     std::abs(DeltaAngle(lastHeading_, heading)) > kTeleportTurn;
    lastPosition_ = position;
    lastHeading_ = heading;

    const auto share = [&](float rate) { return cut ? 1 : SmoothingFactor(rate, GetClock().Delta()); };
    yaw_ = DeltaAngle(0, yaw_ + DeltaAngle(yaw_, heading) * share(kSwingRate));
    height_ = Lerp(height_, position.y, share(kHeightRate));
    pace_ = Lerp(pace_, std::max(bike->CurrentSpeed(), 0.0f), share(kLensRate));
    GetNode().SetPose(AtHeight(Flat(position), height_ + kHeight), Euler(kPitch, yaw_, 0));
    camera->fieldOfView = kRestingLens + kLensPerSpeed * pace_;
}

}  // namespace courier
