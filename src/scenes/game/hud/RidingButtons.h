#pragma once

#include "engine/core/Component.h"

namespace courier {

class BikeFuelUI;
class BikeInputRouter;
class Button;

/// Tells the router in every frame which riding buttons are down. Passing on only presses and releases would not do:
/// a release zeroes its axis even while the opposite button is held, mounting zeroes what is held, and the end of a
/// pause brings back what was let go during it.
class RidingButtons : public Component {
public:
    /// Two buttons that pull in opposite directions. While both are down, the later one wins.
    struct Axis {
        Ref<Button> negative, positive;
        bool wasNegative = false, wasPositive = false;
        int direction = 0;

        /// −1, 0 or 1.
        int Read();
    };

    Ref<BikeInputRouter> router;
    Axis steering, drive;
    Ref<Button> brake;
    Ref<BikeFuelUI> fuel;

private:
    int CreationRank() const override { return -1; }  ///< Before the router, which then pushes this frame's inputs.
    void OnFrame() override;
    int ReadDrive();

    bool fuelPanelWasUp_ = false;
};

}  // namespace courier
