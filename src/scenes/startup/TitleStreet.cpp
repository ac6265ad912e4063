#include "scenes/startup/TitleStreet.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/models/BikeModel.h"
#include "scenes/startup/TitleBackdrop.h"

namespace courier {
namespace {

constexpr float kSpeed = 4.5f;  // m/s, westwards, with the sun on the courier's face.
constexpr float kLane = 1.9f;

/// Rides one stretch of the street again and again. The street repeats, so the jump back cannot be seen.
class EndlessRide : public Component {
public:
    explicit EndlessRide(const BikeModel& model) : model_(model) {}

private:
    void OnFrame() override {
        const float time = float(GetClock().Time());
        const float travelled = kSpeed * time;
        GetNode().SetPosition({-std::fmod(travelled, kTitleStretch), 0, kLane});

        const Quat rolled = AngleAxis(glm::degrees(travelled / model_.wheelRadius), kRight);
        model_.frontWheel->SetLocalRotation(rolled);
        model_.rearWheel->SetLocalRotation(rolled);
        const float sway = std::sin(time * 1.1f);
        model_.leanPivot->SetLocalRotation(Euler(0, 1.5f * sway, -2.5f * sway));
    }

    const BikeModel model_;  ///< Its nodes are below this one.
};

}  // namespace

void BuildTitleStreet(World& world) {
    const MeshPtr stretch = BuildTitleStretch();
    for (int i = -2; i <= 2; ++i) {
        world.CreateNode("Street", {kTitleStretch * float(i), 0, 0}).Add<MeshRenderer>(stretch).isStatic = true;
    }

    Node& ride = world.CreateNode("Ride", {0, 0, kLane});
    const BikeModel model = BuildBikeModel(ride.CreateChild("Bike", Vec3(0), Euler(0, -90, 0)), BikeStyle::Scooter);
    model.riderTps->SetActive(true);
    ride.Add<EndlessRide>(model);
    ride.CreateChild("Camera", {-2.7f, 0.95f, -3.3f}, Euler(-3.5f, 24, 0)).Add<Camera>().fieldOfView = 46;
}

}  // namespace courier
