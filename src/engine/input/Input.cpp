/*
 * Gathers what the window feeds into a pending frame and swaps it in at the Input phase, so
 * readers see one steady state for a whole frame. The Feed methods write to fed_, while queries
 * about keys, fingers and the mouse read now_ or what BeginFrame derives from it. Held keys and
 * press order carry over between frames; presses, motion, scroll and touch events last for one.
 * Losing the window appends cancels to fed_, so they take the same path as real events.
 */
#include "engine/input/Input.h"

namespace courier {

Input::Input(World& world) {
    world.At(Phase::Input).Add(*this, &Input::BeginFrame);
    world.focusChanged.Add(*this, [this](bool hasFocus) {
        if (!hasFocus) LetGo();
    });
    world.backgroundChanged.Add(*this, [this](bool inBackground) {
        if (inBackground) LetGo();
    });
}

void Input::FeedKey(Key key, bool down) {
    const size_t index = size_t(key);
    // A repeated down for a held key is no new press and must not make it the latest one.
    if (down && !fed_.held[index]) {
        fed_.pressed.set(index);
        fed_.pressOrder[index] = ++presses_;
    }
    fed_.held[index] = down;
}

void Input::FeedTouchDown(int id, Vec2 position) {
    fed_.touchEvents.push_back({TouchEvent::Kind::Down, id, position});
}

void Input::FeedTouchMove(int id, Vec2 position) {
    fed_.touchEvents.push_back({TouchEvent::Kind::Move, id, position});
}

void Input::FeedTouchUp(int id, Vec2 position) {
    fed_.touchEvents.push_back({TouchEvent::Kind::Up, id, position});
}

void Input::FeedMouseMotion(Vec2 pixels) {
    fed_.mouseMotion += pixels;
}

void Input::FeedScroll(float notches) {
    fed_.scroll += notches;
}

bool Input::IsHeld(Key key) const {
    return now_.held[size_t(key)];
}

bool Input::WasPressed(Key key) const {
    return now_.pressed[size_t(key)];
}

bool Input::KeyboardUsed() const {
    return keyboardUsed_;
}

float Input::Axis(std::string_view name) const {
    const auto later = [](uint32_t negative, uint32_t positive) {
        return float(positive > negative) - float(negative > positive);
    };
    // If A was press 2 and D is press 3, both held, this gives later(2, 3) = 1. Once D is let go
    // it gives later(2, 0) = -1, so A takes over again.
    if (name == "Horizontal") return later(LatestPress(Key::A, Key::Left), LatestPress(Key::D, Key::Right));
    if (name == "Vertical") return later(LatestPress(Key::S, Key::Down), LatestPress(Key::W, Key::Up));
    if (name == "Mouse X") return now_.mouseMotion.x;
    if (name == "Mouse Y") return now_.mouseMotion.y;
    return 0;
}

float Input::ScrollDelta() const {
    return now_.scroll;
}

std::span<const Touch> Input::Touches() const {
    return touches_;
}

void Input::BeginFrame() {
    now_ = fed_;
    fed_ = {.held = now_.held, .pressOrder = now_.pressOrder};
    keyboardUsed_ |= now_.pressed.any();

    // Last frame's taps have had their time. They go before the new events are applied, since the
    // same id may come down again.
    std::erase_if(touches_, [&](const Touch& touch) { return std::ranges::count(lifted_, touch.id) > 0; });
    lifted_.clear();
    for (Touch& touch : touches_) touch.began = false;
    for (const TouchEvent& event : now_.touchEvents) ApplyTouchEvent(event);
}

void Input::ApplyTouchEvent(const TouchEvent& event) {
    const auto touch = std::ranges::find(touches_, event.id, &Touch::id);
    if (event.kind == TouchEvent::Kind::Down) {
        // A second down without an up replaces the finger and moves it to the end, which keeps
        // touches_ oldest first.
        if (touch != touches_.end()) touches_.erase(touch);
        std::erase(lifted_, event.id);
        touches_.push_back({event.id, event.position, true});
    } else if (touch == touches_.end()) {
        return;
    } else if (event.kind == TouchEvent::Kind::Move) {
        touch->position = event.position;
    } else if (touch->began) {
        lifted_.push_back(event.id);
    } else {
        touches_.erase(touch);
    }
}

/// A window without the focus is not told when keys and fingers come up.
void Input::LetGo() {
    fed_.held.reset();
    std::vector<TouchEvent> cancels;
    for (const Touch& touch : touches_) cancels.push_back({TouchEvent::Kind::Cancel, touch.id, touch.position});
    // Fingers whose down is still waiting are not in touches_ yet. The cancels are collected apart
    // because growing the list would invalidate this loop.
    for (const TouchEvent& event : fed_.touchEvents) {
        if (event.kind == TouchEvent::Kind::Down)
            cancels.push_back({TouchEvent::Kind::Cancel, event.id, event.position});
    }
    fed_.touchEvents.insert(fed_.touchEvents.end(), cancels.begin(), cancels.end());
}

/// 0 while neither key is down.
uint32_t Input::LatestPress(Key key, Key twin) const {
    const auto order = [&](Key k) { return IsActive(k) ? now_.pressOrder[size_t(k)] : 0; };
    return std::max(order(key), order(twin));
}

}  // namespace courier
