/*
 * Picks a pickup and then a drop from two lists, in order or at random, and switches on the chosen
 * node. The two indices move in memory as points are handed out; CommitCurrentOrder writes them to
 * the preferences and RollbackToLastCommitted reads them back, so an order that was never
 * committed leaves no trace after a rollback. The arrows go through ShowOnlyArrow, which remembers
 * the one that is lit.
 */
#include "game/delivery/DeliveryRouteManager.h"

#include "game/delivery/DropOff.h"
#include "game/delivery/OrderPointNPC.h"
#include "game/delivery/PickUp.h"
#include "platform/Preferences.h"

namespace courier {
namespace {

using Points = std::vector<Ref<Node>>;

/// An index stored for another map may lie outside this one's list.
int StoredIndex(const char* key, const Points& points) {
    // −1 stands for nothing stored. With five points a stored 7 also becomes −1, and the sequence
    // starts at the first point again.
    const int index = Prefs().GetInt(key, -1);
    return index >= 0 && index < std::ssize(points) ? index : -1;
}

// Steps on before it looks, so −1 leads to entry 0, and with three points 2 wraps round to 0. An
// empty list skips the loop and with it the division by zero.
Node* NextInOrder(const Points& points, int& index) {
    const int count = int(points.size());
    for (int tries = 0; tries < count; ++tries) {
        index = (index + 1) % count;
        if (points[index]) return points[index];
    }
    return nullptr;
}

// With four points, tries runs from −8 to 3: eight random draws, then entries 0 to 3 in turn. So a
// list with a single filled entry still yields it, and index stays untouched if there is none.
Node* NextAtRandom(const Points& points, int& index, Random& random) {
    const int count = int(points.size());
    // Chance gets two tries for each entry; after that the list is searched from its start.
    for (int tries = -2 * count; tries < count; ++tries) {
        const int candidate = tries < 0 ? random.Int(0, count - 1) : tries;
        if (!points[candidate]) continue;
        index = candidate;
        return points[index];
    }
    return nullptr;
}

}  // namespace

void DeliveryRouteManager::OnCreate() {
    if (!ClaimInstance(Instance, this)) return;
    RollbackToLastCommitted();
    DeactivateAllPoints();
}

void DeliveryRouteManager::DeactivateAllPoints() {
    for (Node* point : pickupPoints) SetActive(point, false);
    for (Node* point : dropPoints) SetActive(point, false);
}

Node* DeliveryRouteManager::GetNextPickup() {
    // Clears both lists, the last order's drop included. GetNextDrop does not do this, so the
    // pickup stays on beside its drop.
    DeactivateAllPoints();
    return ActivateNext(pickupPoints, pickupIndex_);
}

Node* DeliveryRouteManager::GetNextDrop() {
    return ActivateNext(dropPoints, dropIndex_);
}

Node* DeliveryRouteManager::ActivateNext(const Points& points, int& index) {
    Node* point = useSequential ? NextInOrder(points, index) : NextAtRandom(points, index, GetRandom());
    if (!point) return nullptr;

    point->SetActive(true);
    if (OrderPointNPC* figure = point->GetInChildren<OrderPointNPC>(Inactive::Include)) figure->PrepareForReuse();
    return point;
}

void DeliveryRouteManager::ActivatePickupArrow(Node* pickup) {
    ShowOnlyArrow(showPickupArrows && pickup ? pickup->Get<PickUp>() : nullptr);
}

void DeliveryRouteManager::ActivateDropArrow(Node* drop) {
    ShowOnlyArrow(showDropArrows && drop ? drop->Get<DropOff>() : nullptr);
}

void DeliveryRouteManager::HideAllArrows() {
    ShowOnlyArrow(nullptr);
}

void DeliveryRouteManager::ShowOnlyArrow(OrderPointZone* zone) {
    // The old arrow goes off first, so that asking for the same zone again leaves its arrow on.
    if (activeArrow_) activeArrow_->SetArrowActive(false);
    activeArrow_ = zone;
    if (zone) zone->SetArrowActive(true);
}

void DeliveryRouteManager::CommitCurrentOrder() {
    Prefs().SetInt(PREF_PICKUP_INDEX, pickupIndex_);
    Prefs().SetInt(PREF_DROP_INDEX, dropIndex_);
    Prefs().Save();
}

void DeliveryRouteManager::RollbackToLastCommitted() {
    pickupIndex_ = StoredIndex(PREF_PICKUP_INDEX, pickupPoints);
    dropIndex_ = StoredIndex(PREF_DROP_INDEX, dropPoints);
}

int DeliveryRouteManager::PeekNextPickupIndex() const {
    if (pickupPoints.empty()) return -1;
    // A random choice cannot be foretold, so the current index stands in for it, −1 if nothing was
    // chosen yet.
    return useSequential ? (pickupIndex_ + 1) % int(pickupPoints.size()) : pickupIndex_;
}

}  // namespace courier
