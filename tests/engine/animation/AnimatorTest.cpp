/*
 * Drives an Animator whose pose is a single number. `apply` copies that number to `shown` and
 * counts the write, and raised events pile up in `events`. Advance runs the whole world frame by
 * frame, clock and activity included, whereas Evaluate hands the animator an exact time step,
 * which suits the tests that compute mixtures.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "support/LogCapture.h"
#include "support/Stepping.h"

namespace courier {
namespace {

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        animator.restPose = {0};
        animator.apply = [this](const Pose& pose) { shown = pose[0], ++writes; };
        animator.eventRaised.Add([this](const AnimationEvent& event) { events.push_back(event); });
    }

    // The sample ignores its time, so a change in `shown` can come only from a switch or a blend
    // of states. Looping makes the marks come round again.
    void AddHold(std::string name, float value, std::vector<AnimationEvent> marks = {}) {
        animator.AddState({.name = std::move(name),
                           .loops = true,
                           .sample = [value](float, const Animator&, Pose& pose) { pose[0] = value; },
                           .events = std::move(marks)});
    }

    World world;
    Node& node = world.CreateNode("Animated");
    Animator& animator = node.Add<Animator>();
    float shown = -1;
    int writes = 0;
    std::vector<AnimationEvent> events;
};

TEST_F(AnimatorTest, ATweenEndsOnItsValueAndThenLeavesItsTargetAlone) {
    animator.AddTween("Open", 2, 10, 0.5f);
    Advance(world, 0.25f);
    // Half of the 0.5 seconds leads to the middle of 2 and 10. The first state added starts
    // without a Play.
    EXPECT_NEAR(shown, 6, 0.01f);
    Advance(world, 1);
    EXPECT_EQ(shown, 10);

    writes = 0;
    Advance(world, 1);
    // A finished tween stops writing, which leaves the target free for other code to set.
    EXPECT_EQ(writes, 0);
    animator.Play("Open");
    world.Step(0);
    EXPECT_EQ(shown, 2);
}

TEST_F(AnimatorTest, OnlyUnscaledTimeRunsInAPauseAndNothingRunsWhileDisabled) {
    animator.AddTween("In", 0, 1, 0.5f);
    world.GetClock().SetTimeScale(0);
    Advance(world, 1);
    EXPECT_EQ(shown, 0);

    animator.unscaledTime = true;
    animator.SetEnabled(false);
    Advance(world, 1);
    EXPECT_EQ(shown, 0);
    animator.SetEnabled(true);
    // The second spent disabled must not count: a quarter of a second is half of the tween, hence
    // 0.5.
    Advance(world, 0.25f);
    EXPECT_NEAR(shown, 0.5f, 0.01f);
}

TEST_F(AnimatorTest, AStateAskedForWhileHiddenPlaysOnceShownAndAnUnknownOneChangesNothing) {
    AddHold("A", 1);
    AddHold("B", 2);
    node.SetActive(false);
    animator.Play("B");
    LogCapture log;
    // The failed request must not replace the one for B, which is still waiting for the node to be
    // shown.
    animator.Play("Missing");
    EXPECT_TRUE(log.Has("Missing"));
    node.SetActive(true);
    Advance(world);
    EXPECT_EQ(shown, 2);
}

TEST_F(AnimatorTest, ACrossFadeThatIsCutShortGoesOnFromItsMixture) {
    AddHold("A", 0);
    AddHold("B", 10);
    AddHold("C", 100);
    animator.CrossFade("B", 0.5f);
    animator.Evaluate(0.25f);
    EXPECT_FLOAT_EQ(shown, 5);

    animator.CrossFade("C", 1);
    // The new fade starts from the mixture of 5 that was on show; starting from B would jump to
    // 10. Halfway to C it is (5 + 100) / 2 = 52.5.
    animator.Evaluate(0);
    EXPECT_FLOAT_EQ(shown, 5);
    animator.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(shown, 52.5f);
}

TEST_F(AnimatorTest, TransitionsFollowParametersAndRebindForgetsThem) {
    constexpr auto kGo = Animator::IdOf("Go");
    AddHold("Idle", 1);
    animator.AddTween("Run", 2, 3, 0.5f);
    // An empty source name stands for any state, Run itself included, and the condition stays true
    // throughout.
    animator.AddTransition("", "Run", 0.1f, [](const Animator& a) { return a.GetBool(kGo); });
    animator.SetBool(kGo, true);
    Advance(world, 1);
    EXPECT_EQ(shown, 3) << "a transition from any state must not restart its own goal";

    animator.Rebind();
    // If Rebind kept the parameter, the transition would lead straight back to Run.
    animator.Evaluate(0);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(shown, 1);
}

TEST_F(AnimatorTest, EventsComeOnceALapWithTheirStatesWeight) {
    AddHold("Walk", 0, {{"Left", 0}, {"Right", 0.5f}});
    AddHold("Stand", 0);
    // Laps last a second here, so 2.94 seconds hold three of each mark. Steps of 0.07 do not land
    // on 0.5 or 1, so marks are passed between frames.
    Advance(world, 2.94f, 0.07f);
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events.back().name, "Right");
    EXPECT_EQ(events.back().weight, 1);

    animator.CrossFade("Stand", 0.4f);
    // Walk goes on to 3.24 while it fades and passes Left at 3, with a weight of 1 - 0.3 / 0.4 =
    // 0.25.
    animator.Evaluate(0.3f);
    ASSERT_EQ(events.size(), 7u);
    EXPECT_NEAR(events.back().weight, 0.25f, 1e-4f);
}

TEST_F(AnimatorTest, FarFromTheCameraItKeepsTimeAndCatchesUpWhenNear) {
    Node& eye = world.CreateNode("Eye", {0, 0, 100});
    eye.Add<Camera>();
    animator.cullDistance = 50;
    animator.AddTween("Open", 0, 1, 0.5f);
    Advance(world, 1);
    EXPECT_EQ(writes, 0);
    eye.SetPosition({0, 0, 10});
    // The tween's time ran out unseen at a distance of 100, so one frame within 50 shows its end.
    Advance(world);
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace courier
