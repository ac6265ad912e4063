#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace courier {

class Animator;
class NpcOutlineToggle;

/// A vendor or a customer, who waits at a point, greets the player and walks off. All times are scaled seconds.
class OrderPointNPC : public Component {
public:
    Ref<Animator> anim;    ///< Found on or below the node if not set.
    float defaultYaw = 0;  ///< The heading in the world along which the figure walks off.
    std::string pickupIdleHoldState = "Idle_Hold";
    std::string dropIdleWaitState = "Idle_Wait";
    std::string walkState = "Walk";
    bool moveWhileWalking = false;  ///< Off, it walks on the spot; on, it vanishes at the end of its walk.
    float walkMoveSpeed = 1.2f;
    float walkMoveDuration = 1.2f;
    Ref<Node> npcParcelInHand;
    Ref<NpcOutlineToggle> outline;  ///< Taken from the node if not set.
    std::vector<AudioClipPtr> greetingSfxClips;
    float greetSoundDuration = 1;

    void PlayPickupIdleHold(bool showParcel);
    void PlayDropIdleWait(bool showParcel);
    void PlayWalk(bool showParcel);
    void PlayGreetingThenWalk(bool showParcelOnWalk);
    void SetNpcParcelVisible(bool visible);
    void SetOutline(bool state);
    void ApplyDefaultYaw();
    /// Stops the walk; a greeting goes on.
    void StopAll();
    /// Back where it was created, visible, at rest and without a parcel.
    void PrepareForReuse();
    /// Likewise, but it neither looks for its Animator nor activates it.
    void ResetAndEnable();

private:
    void OnCreate() override;

    void PlayState(const std::string& state);
    Routine WalkForward(float duration);
    Routine GreetThenWalk(bool showParcelOnWalk);

    RoutineHandle walkRoutine_, greetThenWalkRoutine_;
    Vec3 initialPosition_{0};
    Quat initialRotation_ = kNoRotation;
};

}  // namespace courier
