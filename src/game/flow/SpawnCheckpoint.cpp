/*
 * Moves the bike and the on-foot rigs to the pickup point whose index is kept in the preferences.
 * On launch this waits a frame and places everything; a reset on foot also clears the rigs'
 * motion, and a reset while riding moves the current bike alone. Places come from the point's
 * markers or, failing those, from fixed offsets. Path guides, and on foot the camera, are
 * refreshed last because they depend on the new poses.
 */
#include "game/flow/SpawnCheckpoint.h"

#include "engine/core/World.h"
#include "engine/physics/CharacterBody.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/bike/DrawAndStopInputs.h"
#include "game/bike/SimpleBikeController.h"
#include "game/delivery/DeliveryRouteManager.h"
#include "game/delivery/OrderSpawnPoint.h"
#include "game/economy/BikeSelectionManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/ThirdPersonController.h"
#include "platform/Preferences.h"

namespace courier {

namespace {

struct Spot {
    Vec3 position;
    Quat rotation;
};

/// The point's marker if it has that one, else the offset from the point.
Spot SpotAt(const Node& pickupPoint, Ref<Node> OrderSpawnPoint::*marker, const Vec3& offset) {
    // The member pointer selects the bike's or the player's marker, so one function serves both.
    const auto* markers = pickupPoint.Get<OrderSpawnPoint>();
    if (const Node* spawn = markers ? (markers->*marker).Get() : nullptr) return {spawn->Position(), spawn->Rotation()};
    // For an unrotated, unscaled point at (10, 0, 5), the bike's default offset gives (11.2, 0,
    // 5.5).
    return {pickupPoint.TransformPoint(offset), pickupPoint.Rotation()};
}

/// The on-foot rigs that exist, third person first.
std::vector<Node*> Rigs() {
    std::vector<Node*> rigs;
    if (const GameManager* game = GameManager::Instance) rigs = {game->playerTPS, game->playerFPS};
    // Either rig may be unset; callers dereference the entries without a test.
    std::erase(rigs, nullptr);
    return rigs;
}

void RefreshPathGuides() {
    for (const Node* rig : Rigs()) {
        // Inactive children are searched too, so a guide that is hidden at the moment is also
        // updated.
        if (auto* guide = rig->GetInChildren<DrawAndStopInputs>(Inactive::Include)) guide->ForceRefreshDestination();
    }
}

void SnapCamera() {
    const Node* rig = GameManager::Instance ? GameManager::Instance->playerTPS.Get() : nullptr;
    if (auto* controller = rig ? rig->Get<Ramblekit::ThirdPersonController>() : nullptr) {
        controller->ForceCameraBehindPlayer();
    }
}

}  // namespace

void SpawnCheckpoint::SaveNextPickupIndex(int nextPickupIndex) {
    Prefs().SetInt(PREF_NEXT_PICKUP_INDEX, nextPickupIndex);
    Prefs().Save();
}

void SpawnCheckpoint::FindManagers() {
    if (!routeManager) routeManager = DeliveryRouteManager::Instance;
    if (!bikeManager) bikeManager = GetWorld().FindComponent<BikeSelectionManager>(Inactive::Include);
}

Routine SpawnCheckpoint::RestoreOnLaunch() {
    // By then the shop has equipped its bike and the third-person rig is shown.
    co_await NextFrame();
    const Node* point = SavedPickupPoint();
    if (!point) co_return;
    TeleportBikeToSpawn(ActivateEquippedBike(), *point);
    // Only the pose is set here, as the rigs have no motion to clear yet.
    for (Node* rig : Rigs()) PlaceRig(*rig, *point);
    RefreshPathGuides();
    SnapCamera();
}

void SpawnCheckpoint::ResetToOrderCheckpoint() {
    // Looks again for a manager that was not there on creation; references already set are kept.
    FindManagers();
    const Node* point = SavedPickupPoint();
    if (!point) return;

    const GameManager* game = GameManager::Instance;
    // Without a GameManager the player counts as on foot, and the rig list is then empty, so only
    // the bike is moved.
    if (!game || !game->IsPlayerOnBike()) {
        TeleportBikeToSpawn(ActivateEquippedBike(), *point);
        for (Node* rig : Rigs()) ResetRig(*rig, *point);
        RefreshPathGuides();
        SnapCamera();
    } else if (SimpleBikeController* bike = game->currentBike) {
        TeleportBikeToSpawn(&bike->GetNode(), *point);
        // Resetting the bike has silenced it, but the rider rides on.
        if (bike->controlsEnabled) bike->StartEngineAudio();
        RefreshPathGuides();
    }
}

Node* SpawnCheckpoint::SavedPickupPoint() const {
    // The default of −1 marks a game with no saved index. It is replaced by 0 and written back, so
    // the first point becomes the checkpoint.
    int index = Prefs().GetInt(PREF_NEXT_PICKUP_INDEX, -1);
    if (index < 0) {
        index = 0;
        SaveNextPickupIndex(index);
    }
    // An index past the last point yields null, and both callers then leave everything where it
    // is. With 5 points, 4 is the last index accepted.
    if (!routeManager || size_t(index) >= routeManager->pickupPoints.size()) return nullptr;
    return routeManager->pickupPoints[size_t(index)];
}

Node* SpawnCheckpoint::ActivateEquippedBike() const {
    return bikeManager ? bikeManager->GetAndActivateEquippedBike() : nullptr;
}

void SpawnCheckpoint::TeleportBikeToSpawn(Node* bikeRoot, const Node& pickupPoint) const {
    if (!bikeRoot) return;
    const Spot spot = SpotAt(pickupPoint, &OrderSpawnPoint::bikeSpawn, bikeOffset);
    if (auto* body = bikeRoot->Get<RigidBody>()) {
        // A physical bike is moved through its body, and its speeds are zeroed so that it does not
        // arrive still rolling or spinning. The sync makes the new pose known to physics queries
        // at once.
        body->SetPose(spot.position, spot.rotation);
        body->SetVelocity(Vec3(0));
        body->SetAngularVelocity(Vec3(0));
        GetWorld().Use<Physics>().SyncTransforms();
    } else {
        bikeRoot->SetPose(spot.position, spot.rotation);
    }
    // The controller keeps state of its own, which stopping the body does not clear.
    if (auto* bike = bikeRoot->Get<SimpleBikeController>()) bike->ResetBikeState();
}

void SpawnCheckpoint::PlaceRig(Node& rig, const Node& pickupPoint) const {
    const Spot spot = SpotAt(pickupPoint, &OrderSpawnPoint::playerSpawn, characterOffset);
    rig.SetPose(spot.position, spot.rotation);
}

void SpawnCheckpoint::ResetRig(Node& rig, const Node& pickupPoint) const {
    auto* body = rig.Get<CharacterBody>();
    // The body is off while the node is moved, so that it takes no part in the jump to the new
    // place.
    if (body) body->SetEnabled(false);
    PlaceRig(rig, pickupPoint);
    if (body) body->SetEnabled(true);
    // Otherwise a rig reset in mid-fall would arrive with its old falling speed.
    if (auto* controller = rig.Get<Ramblekit::OnFootController>()) controller->ResetMotion();
}

}  // namespace courier
