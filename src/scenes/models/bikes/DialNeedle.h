#pragma once

#include "engine/core/Component.h"
#include "scenes/models/bikes/MeasuredSpeed.h"

namespace courier {

/// Turns its node about Z as the bike gathers speed.
class DialNeedle : public Component {
public:
    static constexpr float kSweep = 250;  ///< Degrees, from the first mark of the dial to the last.

    Ref<Node> bike;

private:
    void OnLateFrame() override {
        const float share = speed_.Update(bike->Position(), GetClock().Delta()) / MeasuredSpeed::kTop;
        GetNode().SetLocalRotation(AngleAxis(kSweep * (share - 0.5f), kForward));
    }

    MeasuredSpeed speed_;
};

}  // namespace courier
