#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace courier {

class Animator;

/// The numbers that an animation drives: joint angles, a panel's offset, an alpha. Cross-fades blend them.
using Pose = std::vector<float>;

struct AnimationEvent {
    std::string name;
    float phase = 0;   ///< 0..1 through its state.
    float weight = 1;  ///< When raised: its state's share of the pose.
};

struct AnimationState {
    std::string name;
    float length = 1;  ///< Seconds.
    bool loops = false;
    /// Writes the pose at `phase` (0..1) over the rest pose. Empty: the rest pose itself.
    std::function<void(float phase, const Animator&, Pose&)> sample;
    /// Optional factor on the playing speed, so that feet can match the ground.
    std::function<float(const Animator&)> rate;
    std::vector<AnimationEvent> events;
};

/// A state machine of named animations, advanced in the Animation phase while enabled. It starts in its first
/// state, and writes nothing once a state that does not loop has come to rest.
class Animator : public Component {
public:
    using ParameterId = uint32_t;

    Pose restPose;
    std::function<void(const Pose&)> apply;  ///< Carries a pose over to nodes or UI.
    bool unscaledTime = false;
    float cullDistance = 0;  ///< If above 0, no pose is applied further than this from the camera.
    Event<const AnimationEvent&> eventRaised;

    void AddState(AnimationState state);
    /// A state that eases the pose's first number from one value to another.
    void AddTween(std::string name, float from, float to, float seconds);
    /// Cross-fades by itself whenever the condition holds. An empty `from` means any other state.
    void AddTransition(std::string from, std::string to, float seconds, std::function<bool(const Animator&)> when);

    /// Starts a state from its beginning, also while the node is inactive. An unknown name logs a warning.
    void Play(std::string_view state);
    /// Likewise, blending for that share of the current state's length.
    void CrossFade(std::string_view state, float shareOfCurrent);
    /// Back to the first state, with every parameter 0.
    void Rebind();
    /// Advances and applies the pose now.
    void Evaluate(float seconds);
    const std::string& CurrentState() const;
    /// How far the current state has played, 0..1.
    float Progress() const { return current_.phase; }

    static constexpr ParameterId IdOf(std::string_view name) {
        ParameterId hash = 2166136261u;
        for (char c : name) hash = (hash ^ uint8_t(c)) * 16777619u;
        return hash;
    }
    void SetFloat(ParameterId id, float value);
    void SetBool(ParameterId id, bool value) { SetFloat(id, value ? 1 : 0); }
    float GetFloat(ParameterId id) const;
    bool GetBool(ParameterId id) const { return GetFloat(id) != 0; }

private:
    static constexpr int kNoState = -1;

    struct Playback {
        int state = 0;
        float phase = 0;
    };

    struct Transition {
        std::string from, to;
        float seconds;
        std::function<bool(const Animator&)> when;
    };

    int CreationRank() const override { return kEngineRank; }
    void OnEnable() override;
    void OnDisable() override;

    void Tick();
    void Start(std::string_view state, float fadeSeconds);
    void FollowTransitions();
    void Advance(float seconds);
    void AdvancePlayback(Playback& playback, float seconds, float weight, std::vector<AnimationEvent>& passed) const;
    void Sample(const Playback& playback, Pose& pose) const;
    void Blend();
    void Show();
    bool IsCulled() const;
    float FadeShare() const;

    std::vector<AnimationState> states_;
    std::vector<Transition> transitions_;
    std::vector<std::pair<ParameterId, float>> parameters_;

    Playback current_;
    Playback fadingOut_{kNoState};  ///< Without a state, the fade starts from `fadePose_` as it stands.
    float fadeLength_ = 0, fadeLeft_ = 0;
    Pose pose_, fadePose_;
    bool atRest_ = false;  ///< The last pose of a state that does not loop has been shown.
};

}  // namespace courier
