/*
 * Turns the player's entering and leaving of a trigger into a flag on the order manager and an
 * outline on the zone's figure. Which flag it is comes from the derived class as a member function
 * pointer, as does the marker effect through a virtual call. Points are recycled: PrepareForReuse
 * brings one back to its starting look, and ResetAndDisablePoint does the same before switching it
 * off.
 */
#include "game/delivery/OrderPointZone.h"

#include "engine/core/Log.h"
#include "game/delivery/OrderPhoneManager.h"
#include "game/delivery/OrderPointNPC.h"

namespace courier {

void OrderPointZone::OnCreate() {
    SetArrowActive(false);
    FindFigure();
    SetMarkerActive(true);
}

void OrderPointZone::FindFigure() {
    if (!npc) npc = GetNode().GetInChildren<OrderPointNPC>(Inactive::Include);
}

void OrderPointZone::SetArrowActive(bool active) {
    SetActive(arrowContainer, active);
}

void OrderPointZone::SetMarkerActive(bool active) {
    SetActive(MarkerEffect(), active);
    SetActive(arrow, active);
}

void OrderPointZone::PrepareForReuse() {
    GetNode().SetActive(true);
    SetArrowActive(false);
    FindFigure();
    if (npc) npc->PrepareForReuse();
    SetMarkerActive(true);
}

void OrderPointZone::ResetAndDisablePoint() {
    PrepareForReuse();
    // Clears the manager's flag and the outline here, without relying on an exit event from a zone
    // about to be switched off.
    SetPlayerInside(false);
    GetNode().SetActive(false);
}

void OrderPointZone::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Player")) return;
    Log::Info("Player Triggers into {}", logName_);
    SetPlayerInside(true);
}

void OrderPointZone::OnTriggerExit(Collider& other) {
    if (!other.HasTag("Player")) return;
    Log::Info("Player Triggers out of {}", logName_);
    SetPlayerInside(false);
    // Comes after the flag is cleared, so the manager already sees the player as outside.
    if (OrderPhoneManager::Instance) OrderPhoneManager::Instance->OnAnyZoneExit();
}

void OrderPointZone::SetPlayerInside(bool inside) {
    if (npc) npc->SetOutline(inside);
    if (OrderPhoneManager* orders = OrderPhoneManager::Instance) (orders->*zoneFlag_)(inside);
}

}  // namespace courier
