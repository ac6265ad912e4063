/*
 * Poses an arm of 0.3 and 0.2 with TwoBoneIk and checks where wrist and elbow end up after a
 * frame. The chest is moved and turned, so that a mix-up of world and local space would show.
 */
#include "engine/animation/TwoBoneIk.h"

#include <gtest/gtest.h>

#include "support/Stepping.h"

namespace courier {
namespace {

class TwoBoneIkTest : public testing::Test {
protected:
    TwoBoneIkTest() {
        ik.middle = elbow;
        ik.end = wrist;
        ik.target = target;
    }

    World world;
    Node& chest = world.CreateNode("Chest", {3, 1, -2}, Euler(20, 70, -10));
    Node& shoulder = chest.CreateChild("Shoulder", {0.2f, 0, 0});
    Node& elbow = shoulder.CreateChild("Elbow", {0, -0.3f, 0});
    Node& wrist = elbow.CreateChild("Wrist", {0, -0.2f, 0});
    Node& target = chest.CreateChild("Target", Vec3(0), Euler(10, 30, 50));
    TwoBoneIk& ik = shoulder.Add<TwoBoneIk>();
};

TEST_F(TwoBoneIkTest, TheEndTakesTheTargetsPoseAndTheElbowGoesWhereItIsTold) {
    ik.endOffset = {0, 0, -0.05f};
    ik.bendTowards = kRight;
    // All three places are 0.32 to 0.4 from the shoulder, within the arm's reach of 0.5.
    for (const Vec3& place : {Vec3(0.2f, 0, 0.4f), Vec3(0.25f, -0.3f, -0.1f), Vec3(0.2f, 0.3f, 0.1f)}) {
        target.SetLocalPosition(place);
        Advance(world);
        EXPECT_LT(glm::distance(wrist.Position(), target.TransformPoint(ik.endOffset)), 1e-3f);
        // A quaternion and its negative are the same rotation, hence the absolute value.
        EXPECT_GT(std::abs(glm::dot(wrist.Rotation(), target.Rotation())), 0.9999f);
        // The shoulder is at 0.2, so the elbow has to stand out to the right.
        EXPECT_GT(chest.InverseTransformPoint(elbow.Position()).x, 0.25f);
    }
}

TEST_F(TwoBoneIkTest, ItPointsAtWhatItCannotReachAndSurvivesAwkwardTargets) {
    target.SetLocalPosition({0.2f, 0, 5});
    Advance(world);
    EXPECT_LT(glm::distance(wrist.Position(), chest.TransformPoint({0.2f, 0, 0.5f})), 1e-3f);

    // Neither offset defines a plane to bend in: the first has no direction and the second runs
    // along the bend itself.
    for (const Vec3& offset : {Vec3(0), ik.bendTowards * 0.3f}) {
        target.SetLocalPosition(shoulder.LocalPosition() + offset);
        Advance(world);
        // The arm cannot fold to less than 0.3 - 0.2 = 0.1, so a target on the shoulder stays that
        // far away.
        EXPECT_LT(glm::distance(wrist.Position(), target.Position()), 0.101f);
    }
    // Nothing is expected afterwards but that the next frame runs without the target.
    target.Destroy();
    Advance(world);
}

}  // namespace
}  // namespace courier
