/*
 * Plays one named state at a time and blends it with the one it replaced. Each tick first follows
 * at most one transition, then advances the fade and the playbacks, raises the events they passed,
 * and finally samples and applies the pose. A playback is an index into the list of states plus a
 * phase from 0 to 1. Both explicit calls and transitions change state through Start, which also
 * wakes an animator at rest.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace courier {

void Animator::AddState(AnimationState state) {
    states_.push_back(std::move(state));
}

void Animator::AddTween(std::string name, float from, float to, float seconds) {
    // A tween writes to the pose's first number, so the rest pose must have one. A rest pose that
    // is already set is kept.
    if (restPose.empty()) restPose.push_back(from);
    AddState(
        {.name = std::move(name), .length = seconds, .sample = [from, to](float phase, const Animator&, Pose& pose) {
             pose[0] = phase < 1 ? Lerp(from, to, SmoothStep(phase)) : to;
         }});
}

void Animator::AddTransition(std::string from, std::string to, float seconds,
                             std::function<bool(const Animator&)> when) {
    transitions_.push_back({std::move(from), std::move(to), seconds, std::move(when)});
}

void Animator::Play(std::string_view state) {
    Start(state, 0);
}

void Animator::CrossFade(std::string_view state, float shareOfCurrent) {
    // A share of 0.25 of a state 2 seconds long gives a fade of 0.5 seconds, whatever the phase
    // reached.
    Start(state, states_.empty() ? 0 : shareOfCurrent * states_[current_.state].length);
}

void Animator::Rebind() {
    parameters_.clear();
    current_ = {};
    // With no fade left, the old outgoing playback is not read again, so it need not be reset.
    fadeLeft_ = 0;
    atRest_ = false;
}

void Animator::Evaluate(float seconds) {
    if (states_.empty()) return;
    // Unlike Tick, this ignores distance, rest and whether the component is enabled.
    Advance(seconds);
    Show();
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return states_.empty() ? none : states_[current_.state].name;
}

void Animator::SetFloat(ParameterId id, float value) {
    for (auto& [known, stored] : parameters_) {
        if (known != id) continue;
        stored = value;
        return;
    }
    parameters_.emplace_back(id, value);
}

float Animator::GetFloat(ParameterId id) const {
    for (const auto& [known, stored] : parameters_) {
        if (known == id) return stored;
    }
    return 0;
}

void Animator::OnEnable() {
    GetWorld().At(Phase::Animation).Add(*this, &Animator::Tick);
}

void Animator::OnDisable() {
    GetWorld().At(Phase::Animation).Remove(*this);
}

void Animator::Tick() {
    // An animator at rest with transitions must go on, since a condition may yet start another
    // state.
    if (atRest_ && transitions_.empty()) return;
    if (states_.empty() || !IsActiveAndEnabled()) return;
    Advance(unscaledTime ? GetClock().UnscaledDelta() : GetClock().Delta());
    // Advance may have woken the animator. When culled, time and events still go on and only the
    // pose is withheld. Rest is set in Show alone, so a state that ends out of range still gets
    // its last pose applied on return.
    if (!atRest_ && !IsCulled()) Show();
}

void Animator::Start(std::string_view state, float fadeSeconds) {
    const auto found = std::ranges::find(states_, state, &AnimationState::name);
    if (found == states_.end()) {
        Log::Warning("{} has no animation state \"{}\"", GetNode().name, state);
        return;
    }
    if (fadeSeconds > 0 && fadeLeft_ > 0) {
        // A fade that is cut short hands on the mixture it had reached, so that nothing jumps.
        Blend();
        fadePose_ = pose_;
        // Without a state, Blend leaves the frozen pose alone instead of sampling over it.
        fadingOut_.state = kNoState;
    } else {
        fadingOut_ = current_;
    }
    current_ = {int(found - states_.begin()), 0};
    fadeLength_ = fadeLeft_ = fadeSeconds;
    atRest_ = false;
}

void Animator::FollowTransitions() {
    const std::string& current = CurrentState();
    for (const Transition& transition : transitions_) {
        // An open `from` excludes the target itself, or a condition that stays true would restart
        // that state on every tick.
        const bool leadsAway = transition.from.empty() ? transition.to != current : transition.from == current;
        // The first match wins, so the order in which transitions were added is their priority.
        if (leadsAway && transition.when(*this)) return Start(transition.to, transition.seconds);
    }
}

void Animator::Advance(float seconds) {
    FollowTransitions();
    fadeLeft_ = std::max(fadeLeft_ - seconds, 0.0f);

    std::vector<AnimationEvent> passed;
    // The two weights add up to 1: with 0.2 seconds left of a 0.5 second fade, the outgoing state
    // has 0.4 and the current one 0.6.
    if (fadeLeft_ > 0 && fadingOut_.state != kNoState) AdvancePlayback(fadingOut_, seconds, 1 - FadeShare(), passed);
    AdvancePlayback(current_, seconds, FadeShare(), passed);
    // Raised last, since a listener may start another state.
    for (const AnimationEvent& event : passed) eventRaised.Raise(event);
}

void Animator::AdvancePlayback(Playback& playback, float seconds, float weight,
                               std::vector<AnimationEvent>& passed) const {
    const AnimationState& state = states_[playback.state];
    const float from = playback.phase;
    if (from >= 1) return;
    // A negative rate counts as 0, so a state can stand still but not run backwards.
    const float played = seconds * (state.rate ? std::max(state.rate(*this), 0.0f) : 1);
    // A state without length jumps to its end at once, which also avoids a division by zero.
    const float to = state.length > 0 ? from + played / state.length : 1;
    playback.phase = state.loops ? to - std::floor(to) : std::min(to, 1.0f);

    for (const AnimationEvent& event : state.events) {
        // The start counts and the end does not, so an event on the border of two ticks is raised
        // once. In a loop going from 0.9 to 1.2, an event at 0.95 belongs to this lap and one at
        // 0.1 to the next, while one at 0.2 waits for the following tick.
        const bool thisLap = event.phase >= from && (event.phase < to || to >= 1);
        const bool nextLap = state.loops && event.phase + 1 < to;
        if (thisLap || nextLap) passed.push_back({event.name, event.phase, weight});
    }
}

void Animator::Sample(const Playback& playback, Pose& pose) const {
    // Numbers that the sampler does not write keep their rest value and not that of the last
    // frame.
    pose = restPose;
    const AnimationState& state = states_[playback.state];
    if (state.sample) state.sample(playback.phase, *this, pose);
}

void Animator::Blend() {
    Sample(current_, pose_);
    if (fadeLeft_ <= 0) return;
    if (fadingOut_.state != kNoState) Sample(fadingOut_, fadePose_);
    const float share = FadeShare();
    for (size_t i = 0; i < pose_.size(); ++i) pose_[i] = Lerp(fadePose_[i], pose_[i], share);
}

void Animator::Show() {
    Blend();
    atRest_ = current_.phase >= 1 && fadeLeft_ <= 0;
    if (apply) apply(pose_);
}

bool Animator::IsCulled() const {
    if (cullDistance <= 0) return false;
    const Camera* camera = Camera::Main(GetWorld());
    // Squared lengths save a root. Without a camera nothing is culled.
    return camera && LengthSquared(camera->GetNode().Position() - GetNode().Position()) > cullDistance * cullDistance;
}

float Animator::FadeShare() const {
    // Testing the time left first keeps a fade length of 0 out of the division.
    return fadeLeft_ > 0 ? 1 - fadeLeft_ / fadeLength_ : 1;
}

}  // namespace courier
