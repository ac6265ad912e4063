/*
 * Aims a route line at a bike one frame after being enabled or asked to refresh, and clears it
 * when disabled. The position is read once per request, so a bike that moves later needs another
 * refresh. A new request replaces one that is still waiting.
 */
#include "game/bike/DrawAndStopInputs.h"

#include "engine/core/World.h"
#include "game/bike/SimpleBikeController.h"
#include "game/delivery/NavmeshPathDraw.h"
#include "game/flow/GameManager.h"

namespace courier {
namespace {

const SimpleBikeController* BikeToLeadTo(const World& world) {
    const GameManager* game = GameManager::Instance;
    if (!game) return nullptr;
    // The order is the preference: the current bike, then the one in range, and failing both,
    // whichever active bike the world finds.
    for (const SimpleBikeController* bike : {game->currentBike.Get(), game->bikeInRange.Get()}) {
        if (bike && bike->GetNode().IsActiveInHierarchy()) return bike;
    }
    return world.FindComponent<SimpleBikeController>(Inactive::Skip);
}

}  // namespace

void DrawAndStopInputs::OnCreate() {
    Line();
}

void DrawAndStopInputs::OnDisable() {
    routine_.Stop();
    if (!navmeshDraw) return;
    navmeshDraw->destination = Vec3(0);
    navmeshDraw->Stop();
}

void DrawAndStopInputs::ForceRefreshDestination() {
    if (!IsActiveAndEnabled()) return;
    routine_.Stop();
    routine_ = StartRoutine(AimNextFrame());
}

Routine DrawAndStopInputs::AimNextFrame() {
    co_await NextFrame();
    NavmeshPathDraw* line = Line();
    const SimpleBikeController* bike = BikeToLeadTo(GetWorld());
    // With no line or no bike the previous destination stays.
    if (!line || !bike) co_return;
    line->destination = bike->GetNode().Position();
    line->Draw();
}

NavmeshPathDraw* DrawAndStopInputs::Line() {
    if (!navmeshDraw) navmeshDraw = GetNode().Get<NavmeshPathDraw>();
    return navmeshDraw;
}

}  // namespace courier
