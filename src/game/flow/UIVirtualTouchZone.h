#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerListener.h"

namespace courier {

class UiRect;

/// Reports the direction in which a finger has moved from where it came down.
class UIVirtualTouchZone : public Component, public PointerListener {
public:
    Ref<UiRect> containerRect, handleRect;
    float magnitudeMultiplier = 1;
    bool invertXOutputValue = false, invertYOutputValue = false;
    Event<Vec2> touchZoneOutputEvent;

    void OnPress(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;

private:
    void OnFirstFrame() override;

    Vec2 pressPoint_{0};
};

}  // namespace courier
