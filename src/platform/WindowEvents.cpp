/*
 * Translates SDL events into calls on the World and its Input. Window::Pump passes events to
 * Deliver one at a time, with the current pixel density, and Deliver sorts them by type. Mouse and
 * finger positions become pixels with y counted upwards from the bottom edge. Two pieces of state
 * last between events: whether the left button is held, and which small id each finger on the
 * screen was given.
 */
#include "platform/WindowEvents.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "platform/Window.h"

namespace courier {
namespace {

/// By place on the keyboard, so that W A S D stay under the left hand in every layout.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_E, Key::E},
    {SDL_SCANCODE_F, Key::F},
    {SDL_SCANCODE_V, Key::V},
    {SDL_SCANCODE_R, Key::R},
    {SDL_SCANCODE_B, Key::B},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_F9, Key::F9},
};

// Two places may share a key, as both Enter keys do. A place outside the table gives Key::Other,
// so the press is still delivered.
Key KeyAt(SDL_Scancode place) {
    const auto found = std::ranges::find(kKeys, place, &std::pair<SDL_Scancode, Key>::first);
    return found == std::end(kKeys) ? Key::Other : found->second;
}

// Window changes not listed here are ignored; Window::Pump measures the size itself before each
// delivery.
void DeliverWindowChange(const SDL_WindowEvent& change, World& world) {
    switch (change.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            return world.SetBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return world.SetBackground(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return world.SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return world.SetFocus(false);
    }
}

}  // namespace

// Empty only if SDL does not know the name. A real key that the table lacks gives Key::Other.
std::optional<Key> KeyFromName(const std::string& name) {
    const SDL_Scancode place = SDL_GetScancodeFromName(name.c_str());
    if (place == SDL_SCANCODE_UNKNOWN) return std::nullopt;
    return KeyAt(place);
}

void WindowEvents::Deliver(const SDL_Event& event, World& world, Vec2 pixelsPerPoint) {
    Input& input = world.Use<Input>();
    // Scales points to pixels and flips y. With 2 pixels per point and a screen 1440 pixels high,
    // y = 100 becomes 1440 - 200 = 1240.
    const auto mouseAt = [&](int x, int y) {
        return Vec2(float(x) * pixelsPerPoint.x, float(world.Use<Screen>().size.y) - float(y) * pixelsPerPoint.y);
    };
    switch (event.type) {
        case SDL_QUIT:
            return world.Quit();
        case SDL_WINDOWEVENT:
            return DeliverWindowChange(event.window, world);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats from a held key are dropped, so Input sees one press and one release.
            if (!event.key.repeat) input.FeedKey(KeyAt(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            // Remembered because the left button acts as a touch: motion moves that touch only
            // while it is held.
            mouseHeld_ = event.type == SDL_MOUSEBUTTONDOWN;
            if (mouseHeld_) return input.FeedTouchDown(Input::kMouseId, mouseAt(event.button.x, event.button.y));
            return input.FeedTouchUp(Input::kMouseId, mouseAt(event.button.x, event.button.y));
        case SDL_MOUSEMOTION:
            if (mouseHeld_) input.FeedTouchMove(Input::kMouseId, mouseAt(event.motion.x, event.motion.y));
            // Relative motion is passed on whether or not the button is held, with y negated to
            // point upwards like the positions.
            return input.FeedMouseMotion(Vec2(event.motion.xrel, -event.motion.yrel) * pixelsPerPoint);
        case SDL_MOUSEWHEEL:
            return input.FeedScroll(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return DeliverFinger(event.tfinger, world);
    }
}

void WindowEvents::DeliverFinger(const SDL_TouchFingerEvent& finger, World& world) {
    Input& input = world.Use<Input>();
    // SDL gives finger positions as fractions of the window, with y downwards. On a 1920 by 1080
    // screen, (0.25, 0.25) becomes (480, 810).
    const Vec2 position = Vec2(finger.x, 1 - finger.y) * Vec2(world.Use<Screen>().size);
    // Finger ids are told apart per touch device, so both parts are needed.
    const std::pair key(finger.touchId, finger.fingerId);
    const auto known = fingerIds_.find(key);
    // Only a press can introduce a finger. Motion and release of an unknown one, such as a
    // touchpad finger whose press was turned away, end here too.
    if (known == fingerIds_.end()) {
        // Fingers on a touchpad move the mouse, and are not on the screen.
        if (finger.type != SDL_FINGERDOWN || SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
        const int id = LowestFreeFingerId();
        fingerIds_[key] = id;
        input.FeedTouchDown(id, position);
    } else if (finger.type == SDL_FINGERUP) {
        // The id is read before the entry is erased, which frees it for the next finger.
        input.FeedTouchUp(known->second, position);
        fingerIds_.erase(known);
    } else {
        input.FeedTouchMove(known->second, position);
    }
}

// Reuses the gaps that lifted fingers leave: with 0 and 2 taken, the next finger gets 1. The
// caller must store the id before asking again, or it would get the same one.
int WindowEvents::LowestFreeFingerId() const {
    int id = 0;
    while (std::ranges::any_of(fingerIds_, [&](const auto& finger) { return finger.second == id; })) ++id;
    return id;
}

}  // namespace courier
