#pragma once

#include "engine/core/Component.h"
#include "scenes/models/bikes/MeasuredSpeed.h"

namespace courier {

/// Keeps a seated rider alive: shoulders follow the bars, the head looks into the bend and stays level, the back
/// tucks in with speed, and one foot goes down at a stop. It reads all this from how the bike's model moves.
class RiderMotion : public Component {
public:
    Ref<Node> handlebar;
    Ref<Node> hips, chest, head;
    Ref<Node> footTarget;  ///< Of the foot that goes down.
    Vec3 seat{0}, peg{0};  ///< Where the hips and that foot are while riding.
    float lean = 0;        ///< Degrees, of the back at rest.

private:
    /// After the bike has been leant and steered for this frame.
    int CreationRank() const override { return 1000; }
    void OnLateFrame() override;

    void PoseUpperBody(float speed);
    void PoseFoot();

    MeasuredSpeed speed_;
    float footDown_ = 1;  ///< 0 on the peg, 1 on the road.
};

}  // namespace courier
