#include "scenes/game/bikes/DismountSpot.h"

#include "engine/physics/Physics.h"
#include "game/bike/SimpleBikeController.h"
#include "scenes/Layers.h"

namespace courier {
namespace {

/// From the bike's middle, best first: the kerb side, a little back so that the box is at hand.
const Vec2 kOffsets[] = {{1.0f, -0.9f}, {-1.0f, -0.9f}, {0.8f, 0},     {-0.8f, 0},     {0, -1.7f}, {0, 1.7f},
                         {1.0f, 1.2f},  {-1.0f, 1.2f},  {1.2f, -2.2f}, {-1.2f, -2.2f}, {0, -2.8f}, {0, 2.8f}};

constexpr float kFastestOfInterest = 2.5f;  ///< m/s; no brake stops the bike from this within a frame or two.
constexpr float kWaistHeight = 0.7f, kElbowRoom = 0.38f;
constexpr float kDeepestStepDown = 0.5f;
constexpr float kOnTopOfTheBike = 1.3f;
constexpr LayerMask kInTheWay = Layers::kStopsWalker & ~MaskOf(Layers::kBike);

}  // namespace

void DismountSpot::OnFrame() {
    if (!bike || std::abs(bike->CurrentSpeed()) > kFastestOfInterest) return;
    const Node& root = bike->GetNode();
    const Quat facing = Euler(0, YawOf(root.Forward()), 0);
    for (Vec2 offset : kOffsets) {
        if (TryPlace(root.Position() + kUp * kWaistHeight, facing * AtHeight(offset), facing)) return;
    }
    GetNode().SetPose(root.Position() + kUp * kOnTopOfTheBike, facing);
}

bool DismountSpot::TryPlace(const Vec3& seat, const Vec3& offset, const Quat& facing) {
    Physics& physics = GetWorld().Use<Physics>();
    const Vec3 waist = seat + offset;
    if (physics.CheckSphere(waist, kElbowRoom, kInTheWay)) return false;
    if (physics.Raycast({seat, Normalized(offset)}, glm::length(offset), kInTheWay)) return false;
    const auto floor = physics.Raycast({waist, -kUp}, kWaistHeight + kDeepestStepDown, kInTheWay);
    if (floor) GetNode().SetPose(floor->point, facing);
    return floor.has_value();
}

}  // namespace courier
