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

    static constexpr ParameterId IdOf(std::string_view name) {
        ParameterId hash = 2166136261u;
        for (char c : name) hash = (hash ^ uint8_t(c)) * 16777619u;
        return hash;
    }
    void SetFloat(ParameterId id, float value);
    void SetBool(ParameterId id, bool value) { SetFloat(id, value ? 1 : 0); }
    float GetFloat(ParameterId id) const;
    bool GetBool(ParameterId id) const { return GetFloat(id) != 0; }
};

}  // namespace courier
