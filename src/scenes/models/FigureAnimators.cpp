/*
 * Animates figures by computing a FigurePose from a state's phase and a few parameters. The pose
 * travels through the Animator as plain numbers and is turned back into a FigurePose when it is
 * applied to the joints. Carrying is laid over the finished motion, so a motion need not know what
 * the arms hold. The courier changes state by transitions on its parameters, while the townsperson
 * is given states without transitions.
 */
#include "scenes/models/Figure.h"
#include "scenes/models/FigurePose.h"
#include "scenes/models/LevelOfDetail.h"

namespace courier {
namespace {

constexpr auto kSpeed = Animator::IdOf("Speed");
constexpr auto kMotionSpeed = Animator::IdOf("MotionSpeed");
constexpr auto kGrounded = Animator::IdOf("Grounded");
constexpr auto kJump = Animator::IdOf("Jump");
constexpr auto kFreeFall = Animator::IdOf("FreeFall");
constexpr auto kCarrying = Animator::IdOf("Carrying");

// Parts standing from moving, both in the transitions and in how deep a landing dips.
constexpr float kSlowestWalk = 0.15f;                 ///< m/s
const Vec3 kParcelOnRaisedHand{0.42f, 0.59f, 0.19f};  ///< From the waist.

// With a whole number of `cycles` the value at phase 1 equals that at 0, so a looping state joins
// without a jerk.
float Wave(float phase, float cycles = 1) {
    return std::sin(2 * kPi * cycles * phase);
}

/// Eases from 0 up to 1 and down again between two phases.
float Swell(float phase, float from, float to, float ease) {
    // The span must be at least twice `ease` to reach 1. From 0.3 to 0.58 with an ease of 0.08, it
    // rises until 0.38, holds until 0.5 and is back at 0 by 0.58.
    return SmoothStep((phase - from) / ease) * SmoothStep((to - phase) / ease);
}

// Two breaths go with one slow shift of weight. The hips sink by 0 to 0.006 and never rise above
// their rest height, and the tilt works against the sway.
FigurePose Breathing(float phase) {
    const float breath = Wave(phase, 2);
    FigurePose pose;
    pose.hipHeight -= 0.003f * (1 + breath);
    pose.lean = breath;
    pose.sway = 1.5f * Wave(phase);
    pose.tilt = -2.5f * Wave(phase);
    pose.feet[0].ahead = 0.03f;
    pose.feet[1].ahead = -0.03f;
    for (FigurePose::Arm& arm : pose.arms) arm.spread += 1.5f * breath;
    return pose;
}

FigurePose LookingAround(float phase) {
    FigurePose pose = Breathing(phase);
    // The two swells do not overlap: the glance goes to 24, is back at 0 by 0.58, and goes to −24
    // from 0.6 on. It is 0 at both ends of the loop.
    pose.glance = 24 * (Swell(phase, 0.3f, 0.58f, 0.08f) - Swell(phase, 0.6f, 0.9f, 0.08f));
    pose.twist = 0.2f * pose.glance;
    return pose;
}

FigurePose Waving(float phase) {
    // Back at 0 from phase 0.58 on, so the rest of the loop is plain breathing.
    const float raised = Swell(phase, 0, 0.58f, 0.12f);
    FigurePose pose = Breathing(phase);
    FigurePose::Arm& arm = pose.arms[1];
    // The new arm is worked out in full before it is assigned, so `arm.spread` and `arm.elbow`
    // still read the breathing pose. While raised, the elbow swings between 24 and 72, about four
    // times.
    arm = {.swing = 112 * raised,
           .spread = arm.spread * (1 - raised),
           .turn = 72 * raised,
           .elbow = Lerp(arm.elbow, 48 + 24 * Wave(phase, 7), raised)};
    pose.sway += 4 * raised;
    pose.tilt += 7 * raised;
    return pose;
}

/// The greeting of someone whose hands are full.
FigurePose Bowing(float phase) {
    // The span of 0.34 leaves room for both eases of 0.15, so the full bow lasts from phase 0.23
    // to 0.27.
    const float bow = Swell(phase, 0.08f, 0.42f, 0.15f);
    FigurePose pose = Breathing(phase);
    pose.lean += 13 * bow;
    pose.nod += 12 * bow;
    return pose;
}

FigurePose Leaping(float phase) {
    const float tuck = SmoothStep(phase);
    FigurePose pose{.lean = 6, .nod = -10};
    // The values of an arm are swing, spread, turn and elbow. The right arm ends at 135 while the
    // left foot goes ahead, as in a long stride.
    pose.arms = {{{-35 * tuck, 28, 0, 45}, {20 + 115 * tuck, 14, 20, 35}}};
    pose.feet = {{{0.22f * tuck, 0.34f * tuck, 25}, {-0.22f * tuck, 0.14f * tuck, 55}}};
    return pose;
}

FigurePose Falling(float phase) {
    const float flap = Wave(phase);
    FigurePose pose{.lean = 4, .nod = 8};
    // The arms flap against each other: while one is spread by 80, the other is at 56.
    pose.arms = {{{10, 68 + 12 * flap, 0, 30}, {10, 68 - 12 * flap, 0, 30}}};
    pose.feet = {{{0.1f + 0.05f * flap, 0.14f, 15}, {-0.08f - 0.05f * flap, 0.06f, 30}}};
    return pose;
}

/// The knees take the blow. A runner runs on, so the dip is laid over the stride.
FigurePose Landing(float phase, float speed) {
    // The power brings the deepest point forward from phase 0.5 to about 0.31, so the knees give
    // quickly and straighten slowly.
    const float dip = std::sin(kPi * std::pow(phase, 0.6f)) * (speed > kSlowestWalk ? 0.5f : 1);
    // Plays the second half of a stride, ending at phase 1, where the next one begins.
    FigurePose pose = Stride(speed, 0.5f + phase / 2);
    pose.hipHeight -= 0.2f * dip;
    pose.lean += 20 * dip;
    pose.nod -= 12 * dip;
    for (FigurePose::Arm& arm : pose.arms) arm.spread += 22 * dip;
    return pose;
}

/// Both hands go to the parcel's sides, and the chest steadies so that it stays level.
FigurePose Holding(FigurePose pose) {
    // Replaces both arms whole, so that no swing or wave of the motion is left in them.
    pose.arms.fill({.swing = 17, .spread = 0, .turn = -4, .elbow = 75});
    // A bow of 13 comes out as 0.6 × 13 − 2 = 5.8.
    pose.lean = 0.6f * pose.lean - 2;
    pose.twist *= 0.4f;
    return pose;
}

/// Like a waiter, so that the parcel can be seen from behind. The other arm swings on.
FigurePose Serving(FigurePose pose) {
    pose.arms[1] = {.swing = 50, .spread = 0, .turn = 48, .elbow = 118};
    pose.lean *= 0.6f;
    pose.twist *= 0.4f;
    pose.glance *= 0.4f;
    return pose;
}

using Motion = std::function<FigurePose(float phase, const Animator&)>;

/// Adds the states of one figure, each of which is changed by `carry` while `carries` says so.
struct Choreography {
    Animator& animator;
    // Asked at every sample, so picking up or putting down takes effect in the middle of a state.
    std::function<bool(const Animator&)> carries;
    FigurePose (*carry)(FigurePose);

    void Add(AnimationState state, Motion motion) const {
        // Captures a copy of the Choreography, since the callers keep theirs in a local variable
        // that is gone when the state is sampled. The copy still refers to the same animator.
        state.sample = [*this, motion = std::move(motion)](float phase, const Animator& self, Pose& pose) {
            const FigurePose free = motion(phase, self);
            pose = (carries(self) ? carry(free) : free).Numbers();
        };
        animator.AddState(std::move(state));
    }

    // For motions that need the phase alone. The lambda takes two arguments, so the call goes to
    // the other overload and not back to this one.
    void Add(AnimationState state, FigurePose (*motion)(float phase)) const {
        Add(std::move(state), [motion](float phase, const Animator&) { return motion(phase); });
    }
};

Animator& AddFigureAnimator(Node& node, const Figure& figure) {
    Animator& animator = node.Add<Animator>();
    animator.restPose = FigurePose().Numbers();
    // The lambda holds plain node pointers, so it is tied to the life of the body they hang below.
    animator.apply =
        WhileAlive(*figure.body, [figure](const Pose& pose) { FigurePose::FromNumbers(pose).ApplyTo(figure); });
    // Puts the figure into its rest pose at once, without waiting for the animator.
    FigurePose().ApplyTo(figure);
    return animator;
}

void AddCourierTransitions(Animator& animator) {
    const auto moves = [](const Animator& a) { return a.GetFloat(kSpeed) > kSlowestWalk; };
    const auto ended = [](const Animator& a) { return a.Progress() >= 1; };
    // A jump still asked for blocks the landing, as "Land" would lead straight back to "Jump".
    const auto lands = [](const Animator& a) { return a.GetBool(kGrounded) && !a.GetBool(kJump); };
    for (const char* grounded : {"Idle", "Move", "Land"}) {
        animator.AddTransition(grounded, "Jump", 0.08f, [](const Animator& a) { return a.GetBool(kJump); });
        animator.AddTransition(grounded, "Fall", 0.2f, [](const Animator& a) { return a.GetBool(kFreeFall); });
    }
    animator.AddTransition("Idle", "Move", 0.12f, moves);
    animator.AddTransition("Move", "Idle", 0.2f, std::not_fn(moves));
    // The ground is still within reach for the first frames of a jump.
    animator.AddTransition("Jump", "Land", 0.06f, [=](const Animator& a) { return a.Progress() > 0.5f && lands(a); });
    // A jump that has not landed by its end goes on as a fall, which loops until there is ground.
    animator.AddTransition("Jump", "Fall", 0.3f, ended);
    animator.AddTransition("Fall", "Land", 0.06f, lands);
    // Added before the way to "Idle", whose condition holds for a runner too.
    animator.AddTransition("Land", "Move", 0.05f, [=](const Animator& a) { return ended(a) && moves(a); });
    animator.AddTransition("Land", "Idle", 0.15f, ended);
}

}  // namespace

Animator& AddCourierAnimator(Node& node, const Figure& figure) {
    Animator& animator = AddFigureAnimator(node, figure);
    const Choreography states{animator, [](const Animator& a) { return a.GetBool(kCarrying); }, Serving};
    // Moves the parcel from between the hands to above the right one, where `Serving` holds the
    // arm. It still follows the chest, so the two must be changed together.
    figure.parcel->SetLocalPosition(kParcelOnRaisedHand);
    figure.parcel->SetLocalRotation(Euler(0, 100, 0));
    states.Add({.name = "Idle", .length = 7, .loops = true}, LookingAround);
    // Has no fixed length: the rate follows the speed, so the steps keep up with the ground. The
    // footsteps lie half a cycle apart, one for each foot.
    states.Add({.name = "Move",
                .loops = true,
                .rate = [](const Animator& a) { return Cadence(a.GetFloat(kSpeed)) * a.GetFloat(kMotionSpeed); },
                .events = {{"OnFootstep", 0.02f}, {"OnFootstep", 0.52f}}},
               [](float phase, const Animator& a) { return Stride(a.GetFloat(kSpeed), phase); });
    states.Add({.name = "Jump", .length = 0.35f}, Leaping);
    states.Add({.name = "Fall", .length = 0.6f, .loops = true}, Falling);
    states.Add({.name = "Land", .length = 0.3f, .events = {{"OnLand", 0.15f}}},
               [](float phase, const Animator& a) { return Landing(phase, a.GetFloat(kSpeed)); });
    AddCourierTransitions(animator);
    return animator;
}

// The figure must have its scale already, as the pace is worked out once: 1.2 m/s at a scale of
// 0.8 gives a pace of 1.5.
Animator& AddTownspersonAnimator(Node& node, const Figure& figure, float walkSpeed) {
    Animator& animator = AddFigureAnimator(node, figure);
    // Two metres past the change to the simple version, whose single mesh does not show the joints
    // moving.
    animator.cullDistance = LevelOfDetail::kFigure.simpleFrom + 2;
    const auto carries = [parcel = Ref<Node>(figure.parcel)](const Animator&) { return parcel && parcel->IsActive(); };
    // Short legs must step as if the ground went by faster.
    const float pace = walkSpeed / figure.body->LocalScale().y;

    const Choreography states{animator, carries, Holding};
    // `Holding` is still laid over the bow, which keeps the hands on the parcel.
    states.Add({.name = "Idle_Wait", .length = 3, .loops = true},
               [carries](float phase, const Animator& a) { return carries(a) ? Bowing(phase) : Waving(phase); });
    states.Add({.name = "Idle_Hold", .length = 5, .loops = true}, LookingAround);
    // One loop is one full stride, so its length is the inverse of the cadence. The pace must give
    // a cadence above zero.
    states.Add({.name = "Walk", .length = 1 / Cadence(pace), .loops = true},
               [pace](float phase, const Animator&) { return Stride(pace, phase); });
    return animator;
}

}  // namespace courier
