/*
 * Switches a list of walkers, both their movement and their nodes, on when a collider tagged
 * "Bike" enters the trigger and off when one leaves.
 */
#include "game/delivery/NPCZoneActivator.h"

#include "engine/core/Log.h"
#include "game/delivery/NPCWalker.h"

namespace courier {

void NPCZoneActivator::OnFirstFrame() {
    // Until a bike enters, the walkers are neither seen nor moving.
    SetNPCs(false);
}

void NPCZoneActivator::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Bike")) return;
    Log::Info("NPC Enter");
    SetNPCs(true);
}

void NPCZoneActivator::OnTriggerExit(Collider& other) {
    if (!other.HasTag("Bike")) return;
    Log::Info("NPC Exit");
    SetNPCs(false);
}

void NPCZoneActivator::SetNPCs(bool state) {
    for (NPCWalker* walker : npcs) {
        if (!walker) continue;
        walker->SetMovementActive(state);
        SetActive(walker, state);
    }
}

}  // namespace courier
