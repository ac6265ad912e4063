#pragma once

#include "engine/core/Component.h"

namespace courier {

/// Reports its node being shown and hidden.
class ShowWatcher : public Component {
public:
    Event<bool> shownChanged;

private:
    void OnEnable() override { shownChanged.Raise(true); }
    void OnDisable() override { shownChanged.Raise(false); }
};

}  // namespace courier
