#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerListener.h"

namespace courier {

class CanvasGroup;
class UiRect;

/// The move joystick. A floating one appears under the finger and is hidden on release.
class UIVirtualJoystick : public Component, public PointerListener {
public:
    using Event = courier::Event<Vec2>;

    Ref<UiRect> containerRect, handleRect;
    bool floatingJoystick = true;
    float joystickRange = 50;  ///< The knob's travel at full deflection.
    float magnitudeMultiplier = 1;
    bool invertXOutputValue = false, invertYOutputValue = false;
    Event joystickOutputEvent;
    bool keepVisibleForTutorial = false;

    /// Keeps the joystick on show, while fingers pass through it to the zone below.
    void SetTutorialKeepVisible(bool value);
    void ShowAt(Vec2 screenPoint);
    void Release();

    void OnPress(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;

private:
    enum class Presence { Hidden, OnDisplay, Usable };

    void OnCreate() override;
    void SetPresence(Presence presence);
    void MoveBaseTo(Vec2 screenPoint);
    void PlaceKnob(Vec2 deflection);

    bool isDragging_ = false;
    Ref<CanvasGroup> canvasGroup_;
    Vec2 fixedPosition_{0};
};

}  // namespace courier
