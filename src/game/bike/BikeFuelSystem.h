#pragma once

#include <string>

#include "engine/core/Component.h"

namespace courier {

class BikeFuelUI;
class SimpleBikeController;

/// A bike's tank, measured in seconds of riding and stored under the name of its node. An empty tank parks the bike.
class BikeFuelSystem : public Component {
public:
    static constexpr const char* PREF_FUEL_LEFT = "FUEL_LEFT_";
    static constexpr const char* PREF_FUEL_USED = "FUEL_USED_";

    Ref<SimpleBikeController> bike;  ///< If not set, the one on this node.
    Ref<BikeFuelUI> fuelUI;          ///< Optional. All bikes share it, so only one that is in the street writes to it.
    float tankRunSeconds = 30;
    bool consumeOnlyOnInput = true;  ///< Drains only while the bike moves; otherwise whenever its controls are on.
    int fuelPrice = 50;
    bool autoFillFirstTime = true;

    Event<float, float> OnFuelChanged;  ///< Seconds left, and seconds in a full tank.
    Event<> OnFuelEmpty;

    float FuelLeftSeconds() const { return fuelLeft_; }
    float FuelUsedSeconds() const { return fuelUsed_; }
    float TankRunSeconds() const { return tankRunSeconds; }
    int FuelPrice() const { return fuelPrice; }

    void FillTank();
    /// False if the money is not there.
    bool TryBuyFuel();
    void ResumeControlsAfterRefuel();
    void OnBikeMounted();
    void OnBikeDismounted() { Save(); }

private:
    void OnCreate() override;
    void OnEnable() override { RefreshDisplay(); }
    void OnFrame() override;
    void OnBackground(bool inBackground) override;
    void OnQuit() override { Save(); }

    bool IsDraining() const;
    void Drain(float seconds);
    void HoldEmptyBike();
    void EnterEmptyState();
    BikeFuelUI* Display() const;
    void RefreshDisplay();
    float Load(const std::string& key) const;
    void Save() const;

    float fuelLeft_ = 0, fuelUsed_ = 0;
    bool isOutOfFuel_ = false;
    bool emptyPanelShownThisAttempt_ = false;
    std::string fuelLeftKey_, fuelUsedKey_;
};

}  // namespace courier
