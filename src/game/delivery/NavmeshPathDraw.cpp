/*
 * Asks the navigation for a path between the ground below the node and the ground below the
 * destination, and gives its corners to the line. OnFrame repeats this at intervals until Stop
 * empties the line.
 */
#include "game/delivery/NavmeshPathDraw.h"

#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/WorldLine.h"

namespace courier {
namespace {

constexpr float kNoDestinationSquared = 9.9999994e-11f;

}  // namespace

void NavmeshPathDraw::OnCreate() {
    lr_ = GetNode().Get<WorldLine>();
    if (lr_) {
        lr_->worldSpace = true;
        if (!lr_->material) lr_->material = GetWorld().Use<MaterialLibrary>().Load("material/path_mat");
    }
    Draw();
}

void NavmeshPathDraw::OnFrame() {
    if (!recalculatePath || stopped_) return;

    time_ += GetClock().Delta();
    // With the default of 0 the path is found anew in every frame.
    if (time_ < recalculationTime) return;
    time_ = 0;
    Draw();
}

void NavmeshPathDraw::Draw() {
    // Returns before stopped_ is cleared, so without a destination a stopped line stays stopped.
    if (LengthSquared(destination) < kNoDestinationSquared) return;

    stopped_ = false;
    if (!lr_) return;
    const Vec3 to = ProjectToGround(destination);
    const Vec3 from = ProjectToGround(GetNode().Position());
    lr_->points = GetWorld().Use<Navigation>().FindPath(from, to);
    for (Vec3& corner : lr_->points) corner.y += offsetHeight;
}

void NavmeshPathDraw::Stop() {
    stopped_ = true;
    if (lr_) lr_->points.clear();
}

Vec3 NavmeshPathDraw::ProjectToGround(const Vec3& point) const {
    const auto hit = GetWorld().Use<Physics>().Raycast({point, -kUp}, Physics::kNoLimit, groundLayers);
    // The height is that of the ground object's node, not of the spot hit; a miss leaves the point
    // as it is.
    return hit ? AtHeight(Flat(point), hit->collider->GetNode().Position().y) : point;
}

}  // namespace courier
