#pragma once

#include "engine/physics/Collider.h"

namespace courier {

class SimpleBikeController;

/// A bike's mount zone, on the bike's own node beside a trigger: offers the bike to the player who walks into it.
class BikeInteractable : public Component, public TriggerListener {
private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<SimpleBikeController> controller_;
};

}  // namespace courier
