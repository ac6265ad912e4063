#pragma once

#include "engine/core/Component.h"

namespace courier {

class InteractableOutlineGroup;

/// The phone's highlight, which is on while an offer waits to be looked at.
class BikePhoneOutlineTarget : public Component {
public:
    Ref<InteractableOutlineGroup> outlineGroup;  ///< Taken from the node if not set.

    void SetHighlighted(bool on, bool force = false);

private:
    void OnCreate() override;
};

}  // namespace courier
