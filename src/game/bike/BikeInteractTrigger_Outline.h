#pragma once

#include "engine/physics/Collider.h"

namespace courier {

class InteractableOutlineGroup;

/// Outlines a bike while the walking player is inside the trigger on this node.
class BikeInteractTrigger_Outline : public Component, public TriggerListener {
public:
    Ref<InteractableOutlineGroup> outlineGroup;  ///< If not set, the one on or above this node.

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override { NotePlayer(other, true); }
    void OnTriggerStay(Collider& other) override { NotePlayer(other, true); }
    void OnTriggerExit(Collider& other) override { NotePlayer(other, false); }

    void NotePlayer(const Collider& other, bool inside);

    bool playerInside_ = false;
};

}  // namespace courier
