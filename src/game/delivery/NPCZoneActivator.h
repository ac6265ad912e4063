#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace courier {

class NPCWalker;

/// A trigger zone whose pedestrians are about only while a bike is inside.
class NPCZoneActivator : public Component, public TriggerListener {
public:
    std::vector<Ref<NPCWalker>> npcs;

    void SetNPCs(bool state);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnFirstFrame() override;
};

}  // namespace courier
