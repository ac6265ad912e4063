/*
 * Switches each rider together with its camera, so that at most one pair is on. The shown camera
 * gets priority 30 and the hidden one 0, besides being disabled.
 */
#include "game/bike/BikeRig.h"

#include "engine/render/VirtualCamera.h"

namespace courier {
namespace {

constexpr int kRidingPriority = 30;

void Show(Node* rider, VirtualCamera* camera, bool shown) {
    SetActive(rider, shown);
    if (!camera) return;
    camera->priority = shown ? kRidingPriority : 0;
    camera->SetEnabled(shown);
}

}  // namespace

void BikeRig::ApplyView(GameManager::ViewState view) {
    Show(riderTps, tpsCam, view == GameManager::ViewState::TPS);
    Show(riderFps, fpsCam, view == GameManager::ViewState::FPS);
}

void BikeRig::DisableAll() {
    Show(riderTps, tpsCam, false);
    Show(riderFps, fpsCam, false);
}

}  // namespace courier
