#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace courier {

class Animator;
class InteractableOutlineGroup;

/// A bike's lidded box. Colliders on and below its node are what the player aims at.
class DeliveryBoxAnimator : public Component {
public:
    Ref<Animator> anim;  ///< Taken from the node if not set.
    std::string openClipName = "BoxOpen";
    std::string closeClipName = "BoxClose";
    float openDuration = 0.25f, closeDuration = 0.25f;  ///< Scaled seconds.
    Ref<InteractableOutlineGroup> outlineGroup;         ///< Found on or below the node if not set.

    /// An open-then-close sequence is running; until it ends the box takes no other request.
    bool IsBusy() const { return busy_; }
    void PlayOpen();
    void PlayClose();
    /// A sequence that is refused or aborted never calls back.
    void PlayOpenThenClose(std::function<void()> onDone);
    void AbortAndForceClosed();
    void SetOutline(bool on, bool force = false);

private:
    void OnCreate() override;
    void OnDisable() override;

    Routine OpenThenClose(std::function<void()> onDone);

    bool busy_ = false;
};

}  // namespace courier
