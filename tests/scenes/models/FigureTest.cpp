/*
 * Checks that walking figures do not slide, sink or lose their parcel, and that steps and landings
 * raise their events at the right time. The fixture builds a figure on one node and moves that
 * node itself, while the animator moves only the limbs; the feet look planted only if the two
 * speeds agree. The animator's parameters are set by hand in place of a character controller.
 */
#include "scenes/models/Figure.h"

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "scenes/models/FigureMeshes.h"
#include "support/Stepping.h"

namespace courier {
namespace {

class FigureTest : public testing::Test {
protected:
    Animator& MakeCourier(float speed) {
        figure = BuildFigure(node, CourierLook());
        Animator& animator = AddCourierAnimator(node, figure);
        animator.SetFloat(Animator::IdOf("Speed"), speed);
        animator.SetFloat(Animator::IdOf("MotionSpeed"), 1);
        animator.SetBool(Animator::IdOf("Grounded"), true);
        return animator;
    }

    /// Moves the figure on at that speed, and watches its heels and toes while they touch the ground.
    void ExpectSureFooting(float speed) {
        constexpr float kStep = 1.0f / 240, kTouching = 0.0001f;
        Advance(world, 1);
        std::array<Vec3, 4> last;
        // One metre up counts as not touching, so the first frame has no earlier point from which
        // a slide could be measured.
        last.fill(kUp);
        float fastestSlide = 0, deepest = 0;
        int framesPlanted = 0;
        // 480 steps of 1/240 s make two seconds of walking.
        for (int frame = 0; frame < 480; ++frame) {
            node.SetPosition(node.Position() + kForward * speed * kStep);
            world.Step(kStep);
            for (size_t i = 0; i < last.size(); ++i) {
                // Indices 0 and 1 are the toes and 2 and 3 the heels; i % 2 picks the leg.
                const Vec3 sole(0, -Anatomy::kAnkleHeight, i < 2 ? Anatomy::kToe : Anatomy::kHeel);
                const Vec3 now = figure.legs[i % 2].end->TransformPoint(sole);
                deepest = std::min(deepest, now.y);
                // Only toes are measured for sliding, and only if they touched in the previous
                // frame too, so a foot just landing or lifting does not count. Heels matter for
                // the depth alone.
                if (i < 2 && now.y < kTouching && last[i].y < kTouching) {
                    fastestSlide = std::max(fastestSlide, glm::distance(now, last[i]) / kStep);
                    ++framesPlanted;
                }
                last[i] = now;
            }
        }
        // Feet that never touched the ground would show no slide at all, so enough contact is
        // required before the limits below mean anything.
        EXPECT_GT(framesPlanted, 140) << speed << " m/s";
        EXPECT_LT(fastestSlide, 0.1f * speed) << speed << " m/s";
        EXPECT_GT(deepest, -0.002f) << speed << " m/s";
    }

    World world;
    Node& node = world.CreateNode("Person");
    Figure figure;
};

TEST_F(FigureTest, TheCouriersFeetKeepPaceWithTheGround) {
    Animator& animator = MakeCourier(0);
    for (float speed : {0.6f, 2.0f, 2.8f, 4.0f, 5.335f}) {
        animator.SetFloat(Animator::IdOf("Speed"), speed);
        ExpectSureFooting(speed);
    }
}

TEST_F(FigureTest, SoDoThoseOfAShortTownsperson) {
    figure = BuildFigure(node, {.scale = 0.9f});
    AddTownspersonAnimator(node, figure, 1.8f).Play("Walk");
    ExpectSureFooting(1.8f);
}

TEST_F(FigureTest, ARunningJumpIsSilentInTheAirAndLandsOnceAudibly) {
    Animator& animator = MakeCourier(5.335f);
    std::map<std::string, int> heard;
    // Adds 1 only for events from a clip that weighs more than half in the blend, so a step shared
    // by two blended clips is not heard twice.
    animator.eventRaised.Add([&](const AnimationEvent& event) { heard[event.name] += event.weight > 0.5f; });
    // Sets the three flags, forgets what was heard before and runs on, so each check below
    // concerns its own phase only.
    const auto hold = [&](bool grounded, bool jump, bool fall, float seconds) {
        animator.SetBool(Animator::IdOf("Grounded"), grounded);
        animator.SetBool(Animator::IdOf("Jump"), jump);
        animator.SetBool(Animator::IdOf("FreeFall"), fall);
        heard.clear();
        Advance(world, seconds);
    };

    hold(true, false, false, 2);
    EXPECT_NEAR(heard["OnFootstep"], 7, 1);
    // The jump flag is up for a single frame while the figure still stands; that must be enough to
    // start the jump.
    hold(true, true, false, kFrame);
    hold(true, false, false, 2 * kFrame);
    EXPECT_EQ(animator.CurrentState(), "Jump");
    hold(false, false, true, 0.7f);
    // The steps of the run must fall silent while it blends into the jump, and nothing may land
    // yet.
    EXPECT_EQ(heard["OnFootstep"] + heard["OnLand"], 0);
    hold(true, false, false, 1);
    EXPECT_EQ(heard["OnLand"], 1);
    EXPECT_EQ(animator.CurrentState(), "Move");
}

TEST_F(FigureTest, BothHandsStayOnAShownParcelInEveryState) {
    figure = BuildFigure(node, {});
    Animator& animator = AddTownspersonAnimator(node, figure, 1.2f);
    // The parcel has to be shown, since the test expects the hands on it only then; each hand must
    // stay within 0.23 of its origin.
    figure.parcel->SetActive(true);
    for (const char* state : {"Idle_Wait", "Idle_Hold", "Walk"}) {
        animator.Play(state);
        Advance(world, 0.7f);
        for (const Figure::Limb& arm : figure.arms) {
            EXPECT_LT(glm::distance(arm.end->Position(), figure.parcel->Position()), 0.23f) << state;
        }
    }
}

}  // namespace
}  // namespace courier
