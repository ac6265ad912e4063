#pragma once

#include <SDL.h>

#include <map>
#include <utility>

#include "engine/core/World.h"

namespace courier {

/// Turns the window system's events into the World's input, focus, background and quit.
class WindowEvents {
public:
    /// `pixelsPerPoint` is more than 1 on a high-density display, where the mouse is measured in points.
    void Deliver(const SDL_Event& event, World& world, Vec2 pixelsPerPoint);

private:
    void DeliverFinger(const SDL_TouchFingerEvent& finger, World& world);
    int LowestFreeFingerId() const;

    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingerIds_;
    bool mouseHeld_ = false;
};

}  // namespace courier
