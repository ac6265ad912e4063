#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/bike/BikeFuelSystem.h"
#include "playtest/Bot.h"
#include "playtest/SavedGame.h"
#include "playtest/Sight.h"
#include "scenes/Layers.h"
#include "support/LogCapture.h"

namespace courier {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSlowBuild = true;
#else
constexpr bool kSlowBuild = false;
#endif

/// A returning player on the real town, riding as a new rider does: full throttle with a random steer until it ends
/// against something, then reverse and a try to each side. A bike that none of that takes 3 m away is wedged.
class Rider {
public:
    Rider(uint64_t seed) : random_(seed) {
        SaveVeteran(folder_.Path());
        play_.emplace(Options{.dataDir = folder_.Path(), .seed = seed});
        Bot::Play(*play_, Bot::Goal::Riding);
    }

    /// Whether the bike got out.
    bool RamAtRandom() {
        const float steer = random_.Range(-1, 1);
        Drive(1, steer, random_.Range(1, 4));
        return GetsOut();
    }

    /// Whether the bike, rammed straight into what is ahead of it there, gets out again.
    bool RamFrom(Vec2 place, float yaw) {
        const auto ground =
            play_->GetWorld().Use<Physics>().Raycast({AtHeight(place, 3), -kUp}, 4, MaskOf(Layers::kGround));
        SimpleBikeController& bike = *EquippedBike();
        bike.GetNode().Get<RigidBody>()->SetPose(AtHeight(place, ground ? ground->point.y : 0), Euler(0, yaw, 0));
        bike.ResetBikeState();
        play_->Wait(0.3f);
        Drive(1, 0, 1.5f);
        return GetsOut();
    }

    /// Back to the checkpoint, as a player who gives up.
    void Reset() {
        play_->Press(Key::R);
        play_->Wait(1);
        if (!GameManager::Instance->IsPlayerOnBike()) Bot::Play(*play_, Bot::Goal::Riding);
    }

    static Vec3 BikeAt() { return EquippedBike()->GetNode().Position(); }

private:
    bool GetsOut() {
        const Vec3 stuck = BikeAt();
        const auto away = [&] { return glm::distance(Flat(BikeAt()), Flat(stuck)) > 3; };
        struct Try {
            float move, steer, seconds;
        };
        for (const Try& attempt : {Try{-1, 0, 1.5f}, {1, -1, 3.5f}, {-1, 0, 1.5f}, {1, 1, 3.5f}}) {
            if (Drive(attempt.move, attempt.steer, attempt.seconds, away)) return true;
        }
        return false;
    }

    /// Holds the keys for that long, or until `done`.
    bool Drive(
        float move, float steer, float seconds, const std::function<bool()>& done = [] { return false; }) {
        // The tank is kept full: an empty one would park the bike, which is not what is looked for here.
        EquippedBike()->GetNode().Get<BikeFuelSystem>()->FillTank();
        // A key steers fully or not at all, so a partial steer is tapped, as a player does.
        float steered = 0;
        bool arrived = false;
        for (float time = 0; time < seconds && !arrived; time += Playtest::kFrame) {
            steered += std::abs(steer);
            const bool turn = steered >= 0.5f;
            if (turn) steered -= 1;
            play_->SetKey(Key::W, move > 0);
            play_->SetKey(Key::S, move < 0);
            play_->SetKey(Key::A, turn && steer < 0);
            play_->SetKey(Key::D, turn && steer > 0);
            play_->Wait();
            arrived = done();
        }
        play_->HoldOnly({});
        return arrived;
    }

    TempFolder folder_;
    std::optional<Playtest> play_;
    Random random_;
};

std::string Where(const Vec3& at) {
    return fmt::format("{:.1f}, {:.1f}", at.x, at.z);
}

TEST(RammingTest, NoRamAnywhereInTownLeavesTheBikeWedged) {
    LogCapture log;
    // Before the mends, about one ram in four hundred left the bike wedged. A sanitizer's build, seven times slower,
    // rams on every third seed.
    constexpr int kRams = 80;
    for (uint64_t seed = 1; seed <= 10; seed += kSlowBuild ? 3 : 1) {
        Rider rider(seed);
        for (int ram = 0; ram < kRams; ++ram) {
            if (rider.RamAtRandom()) continue;
            ADD_FAILURE() << "seed " << seed << ", ram " << ram << ": wedged at " << Where(Rider::BikeAt());
            rider.Reset();
        }
    }
}

/// Places where a bike used to be wedged, and the way it faced there.
TEST(RammingTest, TheBikeGetsOutOfEachPlaceThatUsedToHoldIt) {
    struct Place {
        Vec2 at;
        float yaw;
    };
    constexpr Place kPlaces[] = {
        {{-133.3f, -88.5f}, 350},  // A planter close behind, a wall ahead.
        {{-120.9f, 12.5f}, 203},  {{-102.2f, -22.8f}, 231}, {{-13.1f, -30.3f}, 122},
        {{-5.8f, -77.6f}, 24},    {{116.2f, -23.1f}, 249},  {{102.5f, -130.2f}, 275},
        {{163.9f, 183.6f}, 0},    {{6.4f, 46.1f}, 0},       {{19.0f, 12.4f}, 180},
    };
    LogCapture log;
    Rider rider(1);
    for (const Place& place : kPlaces) {
        EXPECT_TRUE(rider.RamFrom(place.at, place.yaw))
            << Where(AtHeight(place.at)) << " is left at " << Where(Rider::BikeAt());
    }
}

}  // namespace
}  // namespace courier
