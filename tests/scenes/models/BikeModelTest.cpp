/*
 * Checks that the riders' hands and feet stay on the bike while it steers, leans and moves, and
 * that the phone can be raised to the eye and put back. Each test poses parts of the model by
 * hand, steps the world so that the limbs and the animator follow, and then measures distances.
 * The suite runs once for each listed style.
 */
#include "scenes/models/BikeModel.h"

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/TwoBoneIk.h"
#include "support/Stepping.h"

namespace courier {
namespace {

class BikeModelTest : public testing::TestWithParam<BikeStyle> {
protected:
    void ExpectEveryLimbOnItsTarget() {
        // Limbs that are switched off are skipped, so the count of six holds only with both riders
        // shown.
        const auto limbs = bike.GetAllInChildren<TwoBoneIk>(Inactive::Skip);
        EXPECT_EQ(limbs.size(), 6u);
        for (const TwoBoneIk* limb : limbs) {
            EXPECT_LT(glm::distance(limb->end->Position(), limb->target->TransformPoint(limb->endOffset)), 0.005f)
                << limb->target->name << " from " << limb->GetNode().Parent()->name;
        }
    }

    World world;
    // Standing off the origin and turned by 40°, the bike exposes any mix-up of local and world
    // coordinates.
    Node& bike = world.CreateNode("Bike", {5, 0, 7}, Euler(0, 40, 0));
    BikeModel model = BuildBikeModel(bike, GetParam());
};

TEST_P(BikeModelTest, HandsAndFeetHoldOnAtFullLockStandingAndRiding) {
    model.riderTps->SetActive(true);
    model.riderFps->SetActive(true);
    for (float speed : {0.0f, 12.0f}) {
        for (float lock : {-1.0f, 0.0f, 1.0f}) {
            SCOPED_TRACE(testing::Message() << speed << " m/s, lock " << lock);
            model.handlebar->SetLocalRotation(Euler(0, 25 * lock, 0));
            // The lean grows with speed: none at 0 m/s, and 12° against the lock at 12 m/s.
            model.leanPivot->SetLocalRotation(Euler(0, 0, -lock * speed));
            for (int frame = 0; frame < 60; ++frame) {
                bike.SetPosition(bike.Position() + bike.Forward() * speed * kFrame);
                Advance(world);
            }
            ExpectEveryLimbOnItsTarget();
        }
    }
}

TEST_P(BikeModelTest, TheRaisedPhoneFacesTheEyeWhateverTheBarsDoAndReturnsToItsHolder) {
    // Time is stopped for the whole test, so the phone's movement must not depend on the scaled
    // clock.
    world.GetClock().SetTimeScale(0);
    model.phoneAnimator->Play("SetPhoneArm");
    Advance(world, 0.3f);
    model.handlebar->SetLocalRotation(Euler(0, 25, 0));
    Advance(world);
    const Vec3 glass = model.eye->InverseTransformPoint(model.screen->Position());
    // The height visible at distance z is 2 z tan(fov / 2); the phone's screen has to fill about
    // 72 % of it.
    const float viewHeight = 2 * glass.z * std::tan(glm::radians(BikeModel::kEyeFieldOfView / 2));
    EXPECT_NEAR(glass.x, 0, 1e-3f);
    EXPECT_NEAR(model.screenSize.y / viewHeight, 0.72f, 0.02f);
    // A cosine above 0.9999 leaves less than 1° between the two directions.
    EXPECT_GT(glm::dot(model.screen->Forward(), model.eye->Forward()), 0.9999f);

    model.phoneAnimator->Play("ResetSetPhoneArm");
    Advance(world, 0.3f);
    model.handlebar->SetLocalRotation(Euler(0, -25, 0));
    // No step follows the turn of the bars, so this holds only if the phone already moves along
    // with its holder.
    EXPECT_LT(glm::distance(model.phone->Position(), model.phoneHolder->Position()), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(EveryStyle, BikeModelTest,
                         testing::Values(BikeStyle::Scooter, BikeStyle::Commuter, BikeStyle::Sports,
                                         BikeStyle::Cruiser));

}  // namespace
}  // namespace courier
