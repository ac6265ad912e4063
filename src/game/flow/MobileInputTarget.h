#pragma once

#include "engine/core/Component.h"
#include "game/flow/RamblekitInputs.h"

namespace courier {

/// Tells the touch controls which rig's input record to write.
class MobileInputTarget : public Component {
public:
    static inline Ref<MobileInputTarget> Instance;

    Ref<Ramblekit::RamblekitInputs> CurrentTarget;

    void SetTarget(Ramblekit::RamblekitInputs* target) { CurrentTarget = target; }
    /// The instance's target, if there are both. Asked at every use, since rigs switch in mid-drag.
    static Ramblekit::RamblekitInputs* Current() { return Instance ? Instance->CurrentTarget.Get() : nullptr; }

private:
    void OnCreate() override { ClaimInstance(Instance, this); }
};

}  // namespace courier
