/*
 * Samples the input once a frame and reports it to the node's ActionListener as changes. Send
 * compares the new actions with the last ones sent. While the game is held or covered, and when
 * the component is disabled, empty actions are sent, which release whatever was pressed.
 */
#include "engine/input/ActionInput.h"

#include "engine/input/Input.h"

namespace courier {

void ActionInput::OnCreate() {
    GetWorld().Use<Input>();
}

void ActionInput::OnFrame() {
    const Input& input = GetWorld().Use<Input>();
    if (!neverSwitchSchemes) FollowDevice(input);
    // Whatever covers the game has all input: a jump pressed meanwhile must not wait for it to end.
    if (GetClock().IsHeld() || input.IsCovered()) return Send({});

    const bool sprint = input.IsHeld(Key::LeftShift) || input.IsHeld(Key::RightShift);
    // Normalizing keeps diagonals no faster than straight walking: (1, 1) becomes about (0.71,
    // 0.71) before it is scaled.
    const Vec2 direction = Normalized(Vec2(input.Axis("Horizontal"), input.Axis("Vertical")));
    // A press starts the jump, and sent_.jump carries it on while Space is held; Space already
    // down on enabling starts none.
    Send({.move = direction * (sprint ? 1 : walkDeflection),
          .look = {input.Axis("Mouse X"), input.Axis("Mouse Y")},
          .jump = input.WasPressed(Key::Space) || (sent_.jump && input.IsHeld(Key::Space)),
          .sprint = sprint});
}

void ActionInput::FollowDevice(const Input& input) {
    if (input.AnyKeyPressed()) controlScheme = kKeyboardMouse;
    for (const Touch& touch : input.Touches()) {
        if (touch.began) controlScheme = touch.id == Input::kMouseId ? kKeyboardMouse : kTouch;
    }
}

void ActionInput::Send(const Actions& actions) {
    const Actions before = std::exchange(sent_, actions);
    ActionListener* listener = GetNode().Get<ActionListener>();
    if (!listener) return;
    if (actions.move != before.move) listener->OnMoveAction(actions.move);
    if (actions.look != before.look) listener->OnLookAction(actions.look);
    if (actions.jump != before.jump) listener->OnJumpAction(actions.jump);
    if (actions.sprint != before.sprint) listener->OnSprintAction(actions.sprint);
}

}  // namespace courier
