#pragma once

#include "engine/physics/Collider.h"

namespace courier {

class DeliveryBoxAnimator;

/// Brings a box into reach by standing next to it, as an alternative to aiming.
class DeliveryBoxInteractZone : public Component, public TriggerListener {
public:
    Ref<DeliveryBoxAnimator> boxAnimator;  ///< Taken from the node if not set.
    bool useTriggerInteraction = false;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnCreate() override;

    bool Counts(const Collider& other) const;
    void Report(bool inside);
};

}  // namespace courier
