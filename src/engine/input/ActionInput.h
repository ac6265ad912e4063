#pragma once

#include <string>

#include "engine/core/Component.h"

namespace courier {

class Input;

/// Implemented by a component that takes the actions of the ActionInput on its node.
class ActionListener {
public:
    virtual void OnMoveAction(Vec2 value) = 0;
    virtual void OnLookAction(Vec2 value) = 0;
    virtual void OnJumpAction(bool pressed) = 0;
    virtual void OnSprintAction(bool pressed) = 0;

protected:
    ~ActionListener() = default;
};

/// Turns keys and the mouse into the on-foot actions. An action is sent only when its value changes; keys that are
/// held when the component is enabled count as a change, except that a jump needs a fresh press: its key
/// is also the brake, and is often held while getting off.
class ActionInput : public Component {
public:
    static constexpr const char* kKeyboardMouse = "KeyboardMouse";
    static constexpr const char* kTouch = "Touch";

    std::string controlScheme = kKeyboardMouse;  ///< Follows the device used last, unless:
    bool neverSwitchSchemes = false;
    /// How far the keys push the stick; with Shift they push it to the rim, which is a run.
    float walkDeflection = 0.9f;

    /// Lets walking keys that are still held count as a change, after something else has steered the rig.
    void RepeatHeldMove() { sent_.move = Vec2(0); }

private:
    struct Actions {
        Vec2 move{0}, look{0};
        bool jump = false, sprint = false;
    };

    int CreationRank() const override { return kEngineRank; }
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { Send({}); }

    void FollowDevice(const Input& input);
    void Send(const Actions& actions);

    Actions sent_;
};

}  // namespace courier
