#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace courier {

class OrderPointZone;

/// Chooses the points of each order and switches them and their arrows. Only a completed delivery stores the choice.
class DeliveryRouteManager : public Component {
public:
    static constexpr const char* PREF_PICKUP_INDEX = "DRM_PICKUP_INDEX";
    static constexpr const char* PREF_DROP_INDEX = "DRM_DROP_INDEX";

    static inline Ref<DeliveryRouteManager> Instance;

    std::vector<Ref<Node>> pickupPoints, dropPoints;  ///< Empty entries are skipped.
    bool useSequential = false;                       ///< In list order rather than at random.
    bool showPickupArrows = true;
    bool showDropArrows = true;

    /// Begins a new order: every other point is switched off.
    Node* GetNextPickup();
    Node* GetNextDrop();

    void ActivatePickupArrow(Node* pickup);
    void ActivateDropArrow(Node* drop);
    void HideAllArrows();

    void CommitCurrentOrder();
    void RollbackToLastCommitted();
    /// Where the next order starts, as far as that is known; −1 without pickup points.
    int PeekNextPickupIndex() const;
    int CurrentPickupIndex() const { return pickupIndex_; }

private:
    void OnCreate() override;

    void DeactivateAllPoints();
    Node* ActivateNext(const std::vector<Ref<Node>>& points, int& index);
    void ShowOnlyArrow(OrderPointZone* zone);

    int pickupIndex_ = -1, dropIndex_ = -1;
    Ref<OrderPointZone> activeArrow_;  ///< A pickup's and a drop's arrows never show together.
};

}  // namespace courier
