#pragma once

#include "engine/core/Component.h"

namespace courier {

/// The first-person viewpoint, below a node that leans with the bike. It takes back most of the lean, as a rider's
/// neck does, and keeps out of a wall that the bike leans into.
class RiderHead : public Component {
public:
    Ref<Node> bike;

private:
    /// After the bike has leaned.
    int CreationRank() const override { return 1; }
    void OnLateFrame() override;
};

}  // namespace courier
