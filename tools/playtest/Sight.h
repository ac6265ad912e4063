#pragma once

#include "game/bike/SimpleBikeController.h"
#include "game/flow/GameManager.h"

// What both the state report and the bot look for. Each is empty outside the game scene.
namespace courier {

/// The on-foot character of the current view.
inline Node* PlayerNode() {
    const GameManager* game = GameManager::Instance;
    if (!game) return nullptr;
    return game->viewState == GameManager::ViewState::FPS ? game->playerFPS : game->playerTPS;
}

inline SimpleBikeController* EquippedBike() {
    return GameManager::Instance ? GameManager::Instance->currentBike.Get() : nullptr;
}

}  // namespace courier
