#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

namespace courier {

/// Gives the tutorial's rider the dismount button on arrival. It fires once, and is armed again by being enabled.
class TutorialUnequipUnlockZone : public Component, public TriggerListener {
public:
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;

private:
    void OnEnable() override { fired_ = false; }

    bool fired_ = false;
};

}  // namespace courier
