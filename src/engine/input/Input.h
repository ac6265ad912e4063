#pragma once

#include <bitset>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Key.h"

namespace courier {

struct Touch {
    int id = 0;
    Vec2 position{0};    ///< Screen pixels from the bottom left.
    bool began = false;  ///< It came down in this frame.
};

struct TouchEvent {
    enum class Kind { Down, Move, Up, Cancel };

    Kind kind = Kind::Down;
    int id = 0;
    Vec2 position{0};
};

/// Keys, fingers and the mouse, as a World system. What is fed between two frames shows in the next one; a press
/// and its release fed together are still seen as a press. Losing the focus or going to the background lets go of
/// everything.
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

    /// What the fingers did since the last frame, in order.
    std::span<const TouchEvent> TouchEvents() const { return now_.touchEvents; }
    /// Held now, or tapped since the last frame.
    bool IsActive(Key key) const { return IsHeld(key) || WasPressed(key); }
    bool AnyKeyPressed() const { return now_.pressed.any(); }

    /// A form or a full-screen ad covers the game: keys and the mouse are for its buttons alone, and whatever reads
    /// them to move the player must look away. Set by the UI as it routes the fingers.
    bool IsCovered() const { return covered_; }
    void SetCovered(bool covered) { covered_ = covered; }

    bool cursorLocked = false;  ///< Applied by the window.

private:
    using KeySet = std::bitset<size_t(Key::Count)>;

    struct Frame {
        KeySet held, pressed;
        std::array<uint32_t, size_t(Key::Count)> pressOrder{};
        std::vector<TouchEvent> touchEvents;
        Vec2 mouseMotion{0};
        float scroll = 0;
    };

    void BeginFrame();
    void ApplyTouchEvent(const TouchEvent& event);
    void LetGo();
    uint32_t LatestPress(Key key, Key twin) const;

    Frame fed_, now_;
    std::vector<Touch> touches_;
    std::vector<int> lifted_;  ///< Fingers that came and went within this frame: they show for its length.
    uint32_t presses_ = 0;
    bool keyboardUsed_ = false;
    bool covered_ = false;
};

}  // namespace courier
