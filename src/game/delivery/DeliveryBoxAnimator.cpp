#include "game/delivery/DeliveryBoxAnimator.h"

#include "engine/animation/Animator.h"
#include "game/delivery/InteractableOutlineGroup.h"

namespace courier {

void DeliveryBoxAnimator::OnCreate() {
    if (!anim) anim = GetNode().Get<Animator>();
    if (!outlineGroup) outlineGroup = GetNode().GetInChildren<InteractableOutlineGroup>(Inactive::Include);
    SetOutline(false, true);
}

void DeliveryBoxAnimator::OnDisable() {
    // A reset or a change of bike ends the sequence's routine, which would leave the box busy for good.
    if (busy_) AbortAndForceClosed();
}

void DeliveryBoxAnimator::PlayOpen() {
    if (!busy_ && anim) anim->Play(openClipName);
}

void DeliveryBoxAnimator::PlayClose() {
    if (!busy_ && anim) anim->Play(closeClipName);
}

void DeliveryBoxAnimator::PlayOpenThenClose(std::function<void()> onDone) {
    if (!busy_ && anim) StartRoutine(OpenThenClose(std::move(onDone)));
}

Routine DeliveryBoxAnimator::OpenThenClose(std::function<void()> onDone) {
    busy_ = true;
    anim->Play(openClipName);
    co_await Seconds(openDuration);
    if (anim) anim->Play(closeClipName);
    co_await Seconds(closeDuration);
    busy_ = false;
    if (onDone) onDone();
}

void DeliveryBoxAnimator::AbortAndForceClosed() {
    StopAllRoutines();
    busy_ = false;
    if (!anim) return;
    anim->Play(closeClipName);
    anim->Evaluate(closeDuration);  // Straight to the end: at its start the lid stands open.
}

void DeliveryBoxAnimator::SetOutline(bool on, bool force) {
    if (outlineGroup) outlineGroup->SetHighlighted(on, force);
}

}  // namespace courier
