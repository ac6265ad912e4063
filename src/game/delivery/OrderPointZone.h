#pragma once

#include "engine/physics/Collider.h"

namespace courier {

class OrderPhoneManager;
class OrderPointNPC;

/// The trigger zone of a pickup or drop point: what PickUp and DropOff have in common. Only the points of the current
/// order are active, so a zone reports without asking which point it is.
class OrderPointZone : public Component, public TriggerListener {
public:
    Ref<Node> arrowContainer;  ///< The arrows on the road, which the route manager switches.
    Ref<OrderPointNPC> npc;    ///< Found on or below the node if not set.
    Ref<Node> arrow;           ///< Shown together with the marker effect.

    OrderPointNPC* NPC() const { return npc; }
    void SetArrowActive(bool active);
    void PrepareForReuse();
    void ResetAndDisablePoint();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    using ZoneFlag = void (OrderPhoneManager::*)(bool inside);

    OrderPointZone(const char* logName, ZoneFlag zoneFlag) : logName_(logName), zoneFlag_(zoneFlag) {}

    void SetMarkerActive(bool active);

private:
    void OnCreate() override;

    virtual Node* MarkerEffect() const = 0;
    void FindFigure();
    void SetPlayerInside(bool inside);

    const char* logName_;
    ZoneFlag zoneFlag_;
};

}  // namespace courier
