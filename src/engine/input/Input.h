#pragma once

#include <span>
#include <string_view>

#include "engine/core/World.h"
#include "engine/input/Key.h"

namespace courier {

struct Touch {
    int id = 0;
    Vec2 position{0};    ///< Screen pixels from the bottom left.
    bool began = false;  ///< It came down in this frame.
};

/// Keys, fingers and the mouse, as a World system. What is fed between two frames shows in the next one; a press
/// and its release fed together are still seen as a press.
class Input : public Object {
public:
    /// The mouse's primary button is a finger with this id.
    static constexpr int kMouseId = 1000;

    explicit Input(World& world);

    // Fed by the window or by a test. Positions are screen pixels from the bottom left.
    void FeedKey(Key key, bool down);
    void FeedTouchDown(int id, Vec2 position);
    void FeedTouchMove(int id, Vec2 position);
    void FeedTouchUp(int id, Vec2 position);
    void FeedMouseMotion(Vec2 pixels);
    void FeedScroll(float notches);

    bool IsHeld(Key key) const;
    bool WasPressed(Key key) const;
    /// A key has been used since the start, so buttons show theirs.
    bool KeyboardUsed() const;
    /// "Horizontal" and "Vertical" are −1, 0 or 1 from W A S D and the arrows, the key pressed last winning;
    /// "Mouse X" and "Mouse Y" are this frame's motion.
    float Axis(std::string_view name) const;
    float ScrollDelta() const;
    /// The fingers on the screen, oldest first, the mouse among them while its button is held.
    std::span<const Touch> Touches() const;

    bool cursorLocked = false;  ///< Applied by the window.
};

}  // namespace courier
