#pragma once

#include "game/delivery/OrderPhoneManager.h"
#include "game/delivery/OrderPointZone.h"

namespace courier {

/// The zone in which a vendor hands the parcel out.
class PickUp : public OrderPointZone {
public:
    Ref<Node> pickupVfx;

    PickUp() : OrderPointZone("Pickup", &OrderPhoneManager::SetPickupZone) {}

    void SetPickupVfxActive(bool active) { SetMarkerActive(active); }

private:
    Node* MarkerEffect() const override { return pickupVfx; }
};

}  // namespace courier
