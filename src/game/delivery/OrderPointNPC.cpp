/*
 * Plays a figure's idle, greeting and walking animations and shows or hides the parcel in its
 * hand. A greeting is a routine that waits, plays a sound and ends in PlayWalk, which may start a
 * second routine that moves the figure and then hides it. The pose recorded at creation is the
 * home to which both the end of a walk and a reset return, so the same figure can serve again.
 */
#include "game/delivery/OrderPointNPC.h"

#include "engine/animation/Animator.h"
#include "game/delivery/NpcOutlineToggle.h"
#include "game/economy/SoundManager.h"

namespace courier {
namespace {

constexpr float kCrossFadeShare = 0.1f;
constexpr float kPauseBeforeGreeting = 0.5f;

}  // namespace

void OrderPointNPC::OnCreate() {
    initialPosition_ = GetNode().Position();
    initialRotation_ = GetNode().Rotation();
    if (!outline) outline = GetNode().Get<NpcOutlineToggle>();
}

void OrderPointNPC::PlayState(const std::string& state) {
    if (anim && anim->IsActiveAndEnabled() && !state.empty()) anim->CrossFade(state, kCrossFadeShare);
}

void OrderPointNPC::PlayPickupIdleHold(bool showParcel) {
    SetNpcParcelVisible(showParcel);
    PlayState(pickupIdleHoldState);
}

void OrderPointNPC::PlayDropIdleWait(bool showParcel) {
    SetNpcParcelVisible(showParcel);
    PlayState(dropIdleWaitState);
}

void OrderPointNPC::PlayWalk(bool showParcel) {
    SetNpcParcelVisible(showParcel);
    // The turn must precede the walk, since WalkForward moves along whatever way the figure faces.
    ApplyDefaultYaw();
    PlayState(walkState);
    if (!moveWhileWalking) return;
    // Two walks at once would both move the figure and double its speed.
    StopAll();
    walkRoutine_ = StartRoutine(WalkForward(walkMoveDuration));
}

// Moves by frame time: the default 1.2 metres a second for 1.2 seconds covers about 1.44 metres,
// plus at most part of a frame's step.
Routine OrderPointNPC::WalkForward(float duration) {
    Node& figure = GetNode();
    for (float walked = 0; walked < duration;) {
        const float dt = GetClock().Delta();
        figure.SetPosition(figure.Position() + figure.Forward() * (walkMoveSpeed * dt));
        walked += dt;
        co_await NextFrame();
    }
    // Put back before it is hidden, so that the figure is already at its point when next shown.
    figure.SetPose(initialPosition_, initialRotation_);
    if (anim) anim->Rebind();
    figure.SetActive(false);
}

void OrderPointNPC::PlayGreetingThenWalk(bool showParcelOnWalk) {
    // A greeting still under way would otherwise go on to start a walk of its own.
    greetThenWalkRoutine_.Stop();
    greetThenWalkRoutine_ = StartRoutine(GreetThenWalk(showParcelOnWalk));
}

// With the default duration the walk begins 0.5 + 1 = 1.5 seconds after the call. Both waits run
// even when there is no clip to play.
Routine OrderPointNPC::GreetThenWalk(bool showParcelOnWalk) {
    PlayState(dropIdleWaitState);
    co_await Seconds(kPauseBeforeGreeting);
    const AudioClipPtr greeting = greetingSfxClips.empty() ? nullptr : GetRandom().Pick(greetingSfxClips);
    if (greeting && SoundManager::Instance) SoundManager::Instance->PlaySfx(greeting, 1);
    co_await Seconds(greetSoundDuration);
    PlayWalk(showParcelOnWalk);
}

void OrderPointNPC::SetNpcParcelVisible(bool visible) {
    SetActive(npcParcelInHand, visible);
}

void OrderPointNPC::SetOutline(bool state) {
    if (outline) outline->SetOutline(state);
}

// Replaces the heading and keeps the other two angles.
void OrderPointNPC::ApplyDefaultYaw() {
    const Vec3 angles = EulerAngles(GetNode().Rotation());
    GetNode().SetRotation(Euler(angles.x, defaultYaw, angles.z));
}

void OrderPointNPC::StopAll() {
    walkRoutine_.Stop();
    walkRoutine_ = {};
}

void OrderPointNPC::PrepareForReuse() {
    if (!anim) anim = GetNode().GetInChildren<Animator>(Inactive::Include);
    SetActive(anim, true);
    ResetAndEnable();
}

void OrderPointNPC::ResetAndEnable() {
    GetNode().SetActive(true);
    StopAll();
    GetNode().SetPose(initialPosition_, initialRotation_);
    if (anim) {
        anim->Rebind();
        anim->Evaluate(0);
    }
    SetNpcParcelVisible(false);
}

}  // namespace courier
