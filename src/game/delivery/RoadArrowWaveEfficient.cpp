/*
 * Stretches one arrow at a time along its z axis and back, then waits and moves on to the next,
 * starting over after the last. Scales are recorded at creation and restored on enabling and
 * disabling, so an interrupted pulse leaves no arrow stretched.
 */
#include "game/delivery/RoadArrowWaveEfficient.h"

namespace courier {
namespace {

constexpr float kShortestPulse = 0.0001f;

}  // namespace

void RoadArrowWaveEfficient::OnCreate() {
    if (autoCollectChildren) arrows.assign(GetNode().Children().begin(), GetNode().Children().end());
    // A missing arrow still gets an entry, which keeps both lists in step by index.
    for (const Node* arrow : arrows) baseScales_.push_back(arrow ? arrow->LocalScale() : Vec3(1));
}

void RoadArrowWaveEfficient::OnEnable() {
    RestoreScales();
    index_ = 0;
    timer_ = wait_ = 0;
    pulsing_ = false;
}

void RoadArrowWaveEfficient::OnDisable() {
    RestoreScales();
}

void RoadArrowWaveEfficient::RestoreScales() {
    for (size_t i = 0; i < baseScales_.size(); ++i) {
        if (arrows[i]) arrows[i]->SetLocalScale(baseScales_[i]);
    }
}

void RoadArrowWaveEfficient::OnFrame() {
    if (baseScales_.empty()) return;

    const float dt = GetClock().Delta();
    if (!pulsing_) {
        if (wait_ > 0) {
            wait_ -= dt;
            return;
        }
        timer_ = 0;
        pulsing_ = true;
    }
    AdvancePulse(dt);
}

void RoadArrowWaveEfficient::AdvancePulse(float dt) {
    timer_ += dt;
    const float phase = Clamp01(timer_ / std::max(pulseDuration, kShortestPulse));
    // Rises from 0 to 1 at half time and falls back: a phase of 0.25 gives 0.5, which with a boost
    // of 1.5 is 1.25 times the length.
    const float swell = 1 - std::abs(2 * phase - 1);

    Node* arrow = arrows[index_];
    if (arrow) arrow->SetLocalScale(baseScales_[index_] * Vec3(1, 1, Lerp(1.0f, zBoostMultiplier, swell)));
    // A missing arrow is passed over at once instead of costing a whole pulse.
    if (!arrow || phase >= 1) EndPulse();
}

void RoadArrowWaveEfficient::EndPulse() {
    pulsing_ = false;
    index_ = (index_ + 1) % baseScales_.size();
    wait_ = index_ == 0 ? loopDelay : stepDelay;
}

}  // namespace courier
