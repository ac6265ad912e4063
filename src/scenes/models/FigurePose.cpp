/*
 * Turns a speed and a phase into a pose, and a pose into joint rotations. Stride mixes a Gait from
 * the table, asks Step for each foot, and derives hips, trunk and arms from the same phase.
 * ApplyTo then writes the pose to a figure's nodes, where PlaceLeg works back from foot to knee
 * and hip. Numbers and FromNumbers flatten a pose to plain floats and restore it.
 */
#include "scenes/models/FigurePose.h"

#include <bit>

#include "engine/animation/TwoBoneIk.h"
#include "scenes/models/Sculpt.h"

namespace courier {
namespace {

using namespace Anatomy;
using PoseNumbers = std::array<float, sizeof(FigurePose) / sizeof(float)>;

Quat Pitched(float degrees) {
    return AngleAxis(degrees, kRight);
}

void PlaceLeg(const Figure::Limb& leg, const FigurePose::Foot& foot, float hipHeight) {
    const Vec3 toPivot(0, -kAnkleHeight, foot.pitch > 0 ? kToe : kHeel);
    const Vec3 flat(0, kAnkleHeight + foot.lift - hipHeight, foot.ahead);
    // Keeps the toe or heel where it is while the foot pitches about it: ankle +
    // Pitched(foot.pitch) * toPivot always comes to flat + toPivot. A pitch of 0 leaves the ankle
    // at `flat`.
    const Vec3 ankle = flat + toPivot - Pitched(foot.pitch) * toPivot;

    const LimbBend bend = BendLimb(kThigh, kShin, glm::length(ankle));
    const float thigh = -glm::degrees(std::atan2(ankle.z, -ankle.y)) - bend.swing;
    leg.upper->SetLocalRotation(Pitched(thigh));
    leg.middle->SetLocalRotation(Pitched(bend.fold));
    // Rotations add up down the leg, so taking off those of thigh and knee leaves the foot at
    // exactly `foot.pitch`.
    leg.end->SetLocalRotation(Pitched(foot.pitch - thigh - bend.fold));
}

/// How a person moves at one speed.
struct Gait {
    float speed;
    float cadence;
    float contact;  ///< The share of the cycle that a foot spends on the ground.
    float lift;
    float roll;    ///< Of the foot, as it pushes off.
    float crouch;  ///< Of the hips as a foot lands, ...
    float rise;    ///< ... and how much higher they are as the body passes over it.
    float lean, armSwing, elbow;
};

// Must stay sorted by speed for GaitAt. The feet are half a cycle apart, so a contact below 0.5,
// as in the two fastest rows, leaves moments with both in the air.
constexpr std::array<Gait, 5> kGaits{{
    {0.0f, 0.80f, 0.60f, 0.00f, 0, 0.000f, 0.000f, 0, 0, 12},
    {1.2f, 1.05f, 0.56f, 0.05f, 32, 0.036f, 0.038f, 2, 24, 18},
    {2.1f, 1.35f, 0.50f, 0.07f, 42, 0.052f, 0.053f, 5, 36, 30},
    {3.4f, 1.55f, 0.34f, 0.20f, 50, 0.060f, -0.020f, 10, 44, 72},
    {6.0f, 1.78f, 0.24f, 0.31f, 58, 0.070f, -0.030f, 16, 58, 88},
}};

Gait GaitAt(float speed) {
    // Finds the row above the speed, stopping at the last: 2.5 m/s lies between 2.1 and 3.4, so t
    // = 0.4 / 1.3, about 0.31.
    size_t i = 1;
    while (i + 1 < kGaits.size() && kGaits[i].speed < speed) ++i;
    const Gait &slow = kGaits[i - 1], &fast = kGaits[i];
    const float t = InverseLerp(slow.speed, fast.speed, speed);
    const auto mix = [&](float Gait::*field) { return Lerp(slow.*field, fast.*field, t); };
    return {speed,
            mix(&Gait::cadence),
            mix(&Gait::contact),
            mix(&Gait::lift),
            mix(&Gait::roll),
            mix(&Gait::crouch),
            mix(&Gait::rise),
            mix(&Gait::lean),
            mix(&Gait::armSwing),
            mix(&Gait::elbow)};
}

/// A foot lands on its heel at phase 0, rolls on to its toe, and swings forward again.
FigurePose::Foot Step(const Gait& gait, float phase) {
    constexpr float kShareAhead = 0.37f;  // A leg reaches further behind, where the heel is up.
    // The ground covered while the foot is down: 1.2 * 0.56 / 1.05 = 0.64 m at 1.2 m/s. Moving
    // back by this at an even rate during contact is what stops the foot from sliding.
    const float travel = gait.speed * gait.contact / gait.cadence;
    const float heelStrike = -0.35f * gait.roll;
    if (phase < gait.contact) {
        const float t = phase / gait.contact;
        return {travel * (kShareAhead - t), 0,
                heelStrike * (1 - SmoothStep(t / 0.25f)) + gait.roll * SmoothStep((t - 0.45f) / 0.55f)};
    }
    const float t = (phase - gait.contact) / (1 - gait.contact);
    // The swing starts and ends where contact ends and starts, so the cycle has no jump. The power
    // of 0.7 brings the highest point forward, to about 37% of the swing.
    return {travel * (kShareAhead - 1 + SmoothStep(t)), gait.lift * std::sin(kPi * std::pow(t, 0.7f)),
            Lerp(gait.roll, heelStrike, SmoothStep((t - 0.25f) / 0.75f))};
}

}  // namespace

// Relies on FigurePose being 21 floats and nothing else. A member of another type would be
// reinterpreted as floats and blended as such.
Pose FigurePose::Numbers() const {
    const auto numbers = std::bit_cast<PoseNumbers>(*this);
    return {numbers.begin(), numbers.end()};
}

FigurePose FigurePose::FromNumbers(const Pose& numbers) {
    PoseNumbers copy;
    // Reads a full pose's worth of values, so `numbers` must hold at least that many.
    std::copy_n(numbers.begin(), copy.size(), copy.begin());
    return std::bit_cast<FigurePose>(copy);
}

void FigurePose::ApplyTo(const Figure& figure) const {
    figure.hips->SetLocalPosition({0, hipHeight, 0});
    figure.chest->SetLocalRotation(Euler(lean, twist, sway));
    figure.head->SetLocalRotation(Euler(nod, glance, tilt));
    for (size_t i = 0; i < Sculpt::kSides.size(); ++i) {
        const float side = Sculpt::kSides[i];
        figure.arms[i].upper->SetLocalRotation(Euler(-arms[i].swing, side * arms[i].turn, side * arms[i].spread));
        figure.arms[i].middle->SetLocalRotation(Pitched(-arms[i].elbow));
        PlaceLeg(figure.legs[i], feet[i], hipHeight);
    }
}

float Cadence(float speed) {
    return GaitAt(speed).cadence;
}

FigurePose Stride(float speed, float phase) {
    const Gait gait = GaitAt(speed);
    const float leftAhead = std::cos(2 * kPi * phase);
    // Peaks twice a cycle, 42% of the way through each foot's contact. At 1.2 m/s it moves the
    // hips between 0.764 and 0.802.
    const float overFoot = (1 + std::cos(4 * kPi * (phase - 0.42f * gait.contact))) / 2;

    FigurePose pose;
    pose.hipHeight += gait.rise * overFoot - gait.crouch;
    pose.lean = gait.lean;
    pose.twist = -0.2f * gait.armSwing * leftAhead;
    pose.sway = 0.05f * gait.armSwing * std::sin(2 * kPi * phase);
    pose.nod = -0.7f * gait.lean;
    // Turns the head back against the chest, leaving a fifth of the twist.
    pose.glance = -0.8f * pose.twist;
    // Only the right foot's phase is wrapped, so callers must pass a phase from 0 up to but not
    // including 1.
    pose.feet = {Step(gait, phase), Step(gait, std::fmod(phase + 0.5f, 1.0f))};
    for (size_t i = 0; i < Sculpt::kSides.size(); ++i) {
        // Each arm swings against the leg on its own side: the left is furthest back as the left
        // foot lands.
        const float forward = Sculpt::kSides[i] * leftAhead;
        pose.arms[i] = {.swing = gait.armSwing * (forward - 0.15f),
                        .spread = 7 + 0.1f * gait.elbow,
                        .elbow = gait.elbow + 0.3f * gait.armSwing * forward};
    }
    return pose;
}

}  // namespace courier
