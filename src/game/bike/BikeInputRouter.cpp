/*
 * Moves the riding inputs between bikes, pushing them at once instead of on the next frame.
 * PauseRouting saves a copy first; resuming without one changes the target and leaves the inputs
 * alone.
 */
#include "game/bike/BikeInputRouter.h"

namespace courier {

void BikeInputRouter::SetTarget(IBikeInputReceiver* newTarget) {
    target_ = newTarget;
    inputs_ = {};
    if (target_) inputs_.PushTo(*target_);
}

void BikeInputRouter::PauseRouting(bool clearTarget) {
    CacheInputs();
    if (clearTarget) target_ = nullptr;
}

void BikeInputRouter::ResumeRouting(IBikeInputReceiver* newTarget) {
    target_ = newTarget;
    RestoreInputs();
}

void BikeInputRouter::RestoreInputs() {
    if (!cached_) return;
    inputs_ = *std::exchange(cached_, std::nullopt);
    if (target_) inputs_.PushTo(*target_);
}

}  // namespace courier
