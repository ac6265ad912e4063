#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "playtest/Sight.h"
#include "scenes/Layers.h"

namespace courier {

/// Looks at every drawn frame of the game scene, and notes the worst of its camera: standing inside a part of the town
/// or a car, and, in third person, the longest time that one of them hid the courier.
class CameraWatch : public Object {
public:
    static constexpr float kEyeRoom = 0.1f;  ///< As close as the lens lets anything come.

    int framesInside = 0;
    std::string firstInside;  ///< Where, and in what.
    float longestHidden = 0;  ///< Seconds.
    std::string longestHiddenAt;
    int frames = 0;

    explicit CameraWatch(World& world) : world_(world) {
        world.At(Phase::Sound).Add(*this, [this] { Look(); });
    }

private:
    void Look() {
        const Camera* camera = Camera::Main(world_);
        const GameManager* game = GameManager::Instance;
        if (!camera || !game || !PlayerNode()) return;
        ++frames;
        Physics& physics = world_.Use<Physics>();
        const Vec3 eye = camera->GetNode().Position();
        for (const CastHit& hit : physics.SphereCastAll({eye, kUp}, kEyeRoom, 0, Layers::kStopsCamera)) {
            if (hit.distance > 0) continue;
            if (framesInside++ == 0) firstInside = Describe(eye, *hit.collider);
            break;
        }

        const float dt = world_.GetClock().UnscaledDelta();
        if (game->viewState == GameManager::ViewState::FPS) {
            hidden_ = 0;
            return;
        }
        const Vec3 courier = (game->IsPlayerOnBike() ? EquippedBike()->GetNode() : *PlayerNode()).Position() + kUp;
        const float distance = glm::distance(eye, courier);
        const bool hidden =
            distance > kEyeRoom && physics.Raycast({eye, (courier - eye) / distance}, distance, Layers::kStopsCamera);
        hidden_ = hidden ? hidden_ + dt : 0;
        if (hidden_ > longestHidden) {
            longestHidden = hidden_;
            longestHiddenAt = Describe(
                eye, *physics.Raycast({eye, (courier - eye) / distance}, distance, Layers::kStopsCamera)->collider);
        }
    }

    static std::string Describe(const Vec3& eye, const Collider& collider) {
        const GameManager& game = *GameManager::Instance;
        const Vec3 at = collider.GetNode().Position();
        return fmt::format("{} {}: eye ({:.1f}, {:.1f}, {:.1f}), layer {} at ({:.1f}, {:.1f}, {:.1f})",
                           game.viewState == GameManager::ViewState::FPS ? "first person" : "third person",
                           game.IsPlayerOnBike() ? "riding" : "on foot", eye.x, eye.y, eye.z, collider.GetNode().layer,
                           at.x, at.y, at.z);
    }

    World& world_;
    float hidden_ = 0;
};

}  // namespace courier
