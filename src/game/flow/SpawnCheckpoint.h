#pragma once

#include "engine/core/Component.h"

namespace courier {

class BikeSelectionManager;
class DeliveryRouteManager;

/// Puts the player and the bike at the next order's pickup point, on launch and on reset.
class SpawnCheckpoint : public Component {
public:
    static constexpr const char* PREF_NEXT_PICKUP_INDEX = "NEXT_PICKUP_INDEX";

    /// In the pickup point's own space, for a point without spawn markers.
    Vec3 bikeOffset{1.2f, 0, 0.5f}, characterOffset{0.3f, 0, -0.5f};
    Ref<DeliveryRouteManager> routeManager;
    Ref<BikeSelectionManager> bikeManager;

    static void SaveNextPickupIndex(int nextPickupIndex);
    void ResetToOrderCheckpoint();

private:
    void OnCreate() override { FindManagers(); }
    void OnFirstFrame() override { StartRoutine(RestoreOnLaunch()); }

    void FindManagers();
    Routine RestoreOnLaunch();
    Node* SavedPickupPoint() const;
    Node* ActivateEquippedBike() const;
    void TeleportBikeToSpawn(Node* bikeRoot, const Node& pickupPoint) const;
    void PlaceRig(Node& rig, const Node& pickupPoint) const;
    void ResetRig(Node& rig, const Node& pickupPoint) const;
};

}  // namespace courier
