#pragma once

#include "game/delivery/OrderPhoneManager.h"
#include "game/delivery/OrderPointZone.h"

namespace courier {

/// The zone in which a customer takes the parcel.
class DropOff : public OrderPointZone {
public:
    Ref<Node> dropoffVfx;

    DropOff() : OrderPointZone("DropOff", &OrderPhoneManager::SetDropZone) {}

    void SetDropoffVfxActive(bool active) { SetMarkerActive(active); }

private:
    Node* MarkerEffect() const override { return dropoffVfx; }
};

}  // namespace courier
