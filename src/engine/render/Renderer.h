#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/core/World.h"
#include "engine/render/DrawList.h"

namespace courier {

/// Draws a World with OpenGL ES 3.0. It needs a current context for its whole life.
class Renderer {
public:
    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
    };

    Renderer();
    ~Renderer();

    /// Draws the main camera's view, if there is one, and the canvases over it, at the World's Screen size.
    void Draw(World& world, std::span<const DrawList> canvases);
    /// Draws, and calls `present` to show it. A software driver would make that call wait for the pixels, so there
    /// each frame is shown only once the next has been stepped and gathered, and the two overlap.
    void DrawAndPresent(World& world, std::span<const DrawList> canvases, const std::function<void()>& present);
    /// Waits until the frame is really drawn, for whoever times it.
    void Finish() const;
    /// The frame drawn last, until it is presented.
    Bitmap Capture() const;
    Statistics LastFrame() const;
    std::string DeviceName() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace courier
