#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/input/Key.h"
#include "engine/render/Bitmap.h"

namespace courier {

/// The game's window, with its OpenGL ES 3 context and its keys, fingers and mouse. Make it before the Renderer and
/// drop it afterwards. A frame is: WaitForFrame, Pump, World::Step, drawing, Present.
class Window {
public:
    enum class Mode {
        Visible,
        Offscreen,  ///< Only something to draw on, at a fixed size. It needs no display.
    };

    /// Throws std::runtime_error, saying what is wrong and what to do, without a display or without OpenGL ES 3.
    explicit Window(Size2 size, Mode mode = Mode::Visible);
    ~Window();

    /// What the desktop shows for the window: in its title bar, task bar and switcher.
    void SetIcon(const Bitmap& picture);
    /// Hands the World what has happened since the last call (input, size, focus, background, quit) and carries out
    /// the wishes of its Screen and Input. While the window is minimised this sleeps until it is restored or closed.
    void Pump(World& world);
    /// Sleeps as long as the Screen's target frame rate asks, and returns the seconds since the last call.
    float WaitForFrame(World& world);
    /// Shows what has been drawn.
    void Present();

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// By the names printed on a keyboard: "W", "Space", "Left Shift", "Return". Empty if there is no such key.
std::optional<Key> KeyFromName(const std::string& name);

/// Hands a link to the system's browser, with a warning if that fails.
void OpenInBrowser(const std::string& url);

}  // namespace courier
