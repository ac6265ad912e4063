#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/economy/BikeData.h"

namespace courier {

class BikeUnlockedPanel;

/// The bike shop: which bikes are owned, and which one stands in the street.
/// An index outside the catalogue does nothing, and gives false, 0 or an empty value.
class BikeSelectionManager : public Component {
public:
    static constexpr const char* PREF_EQUIPPED = "BIKE_EQUIPPED";
    static constexpr const char* PREF_UNLOCKED = "BIKE_UNLOCKED_";

    Event<> OnShopStateChanged;  ///< After an equip and after a purchase.
    std::vector<BikeData> bikes;
    Ref<BikeUnlockedPanel> unlockedPanel;
    Ref<Node> coinPanel;

    /// Swaps the bike in the street. With `force`, also for the one that is equipped already.
    void SelectBike(int index, bool force);
    void SelectBike_UI(int index) { SelectBike(index, false); }
    bool TryBuyBike(int index);
    bool TryBuyBike_AutoSelectAndShow(int index);
    Node* GetAndActivateEquippedBike();

    bool IsUnlocked(int index) const;
    bool IsEquipped(int index) const;
    int GetPrice(int index) const { return Row(index).price; }
    std::string GetBikeName(int index) const { return Row(index).displayName; }
    std::string GetBikeCC(int index) const { return Row(index).engineCC; }
    Sprite GetBikeIcon(int index) const { return Row(index).icon; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    bool HasRow(int index) const { return index >= 0 && index < int(bikes.size()); }
    BikeData Row(int index) const { return HasRow(index) ? bikes[size_t(index)] : BikeData{}; }
    int FirstDefaultIndex() const;
    void SwapIn(SimpleBikeController& bike);
    void HideAllBikes();

    int currentIndex_ = -1;
};

}  // namespace courier
