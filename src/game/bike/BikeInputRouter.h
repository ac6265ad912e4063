#pragma once

#include <optional>

#include "game/bike/BikeControls.h"

namespace courier {

/// The scene's one path from the riding controls to whichever bike is being ridden.
class BikeInputRouter : public BikeControls {
public:
    static inline Ref<BikeInputRouter> Instance;

    /// Zeroes the router's inputs and the new target's.
    void SetTarget(IBikeInputReceiver* newTarget);
    void ClearTarget() { SetTarget(nullptr); }

    /// Saves the inputs for ResumeRouting. A target that is kept goes on being fed.
    void PauseRouting(bool clearTarget);
    void ResumeRouting(IBikeInputReceiver* newTarget);
    void CacheInputs() { cached_ = inputs_; }
    /// Puts the saved inputs back, once, and pushes them whether or not the target's controls are on.
    void RestoreInputs();

private:
    void OnCreate() override { ClaimInstance(Instance, this); }
    void OnFrame() override { Drive(target_); }

    Ref<IBikeInputReceiver> target_;
    std::optional<BikeInputs> cached_;
};

}  // namespace courier
