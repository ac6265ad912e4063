/*
 * Points the one minimap at the camera that fits the current mode and view. It runs after each
 * such change, looks up whatever is still unset, and lets the map rest for a frame while its
 * camera is replaced.
 */
#include "engine/core/World.h"
#include "engine/minimap/Minimap.h"
#include "engine/minimap/MinimapCamera.h"
#include "game/bike/BikeRig.h"
#include "game/flow/GameManager.h"

namespace courier {

namespace {

MinimapCamera* CameraBelow(const Node* node) {
    return node ? node->GetInChildren<MinimapCamera>(Inactive::Include) : nullptr;
}

}  // namespace

void GameManager::UpdateMinimap() {
    if (!minimapRenderer) minimapRenderer = GetWorld().FindComponent<Minimap>(Inactive::Include);
    if (!characterTpsMinimapCamera) characterTpsMinimapCamera = CameraBelow(playerTPS);
    if (!characterFpsMinimapCamera) characterFpsMinimapCamera = CameraBelow(playerFPS);
    if (!minimapRenderer) return;

    MinimapCamera* camera = ActiveMinimapCamera();
    // Switched off before the camera changes; with no camera to use, it stays off.
    minimapRenderer->SetEnabled(false);
    minimapRenderer->camera = camera;
    if (camera) StartRoutine(EnableMinimapNextFrame());
}

MinimapCamera* GameManager::ActiveMinimapCamera() {
    if (gameplayState == GameplayState::Character) {
        return viewState == ViewState::TPS ? characterTpsMinimapCamera : characterFpsMinimapCamera;
    }
    MinimapCamera* camera = currentBikeRig_ ? CameraBelow(&currentBikeRig_->GetNode()) : nullptr;
    // Bikes can be swapped, so their camera is looked up each time and switched on here.
    SetActive(camera, true);
    return camera;
}

Routine GameManager::EnableMinimapNextFrame() {
    co_await NextFrame();
    // Checked again, since another update may have cleared the camera during the wait.
    if (minimapRenderer && minimapRenderer->camera) minimapRenderer->SetEnabled(true);
}

}  // namespace courier
