#pragma once

#include "engine/core/Component.h"
#include "game/flow/GameManager.h"

namespace courier {

class VirtualCamera;

/// A bike's riders and cameras, one of each for either view. All are off while the bike is parked.
class BikeRig : public Component {
public:
    Ref<Node> riderTps, riderFps;
    Ref<VirtualCamera> tpsCam, fpsCam;

    void ApplyView(GameManager::ViewState view);
    void DisableAll();

private:
    void OnCreate() override { DisableAll(); }
};

}  // namespace courier
