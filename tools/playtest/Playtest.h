#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/Options.h"
#include "engine/core/World.h"
#include "engine/input/Key.h"
#include "platform/TempFolder.h"

namespace courier {

class Renderer;
class Window;

/// The real game without a window, and the hands that work it. Whatever fails throws std::runtime_error.
/// Points on the screen are pixels from the bottom left, as in the engine.
class Playtest {
public:
    static constexpr float kFrame = 1.0f / 60;

    explicit Playtest(Options options = {});
    /// Quits as closing the window does.
    ~Playtest();

    World& GetWorld() { return world_; }
    /// Runs that much real time, and at least one frame.
    void Wait(float seconds = 0);
    int FramesInScene() const { return framesInScene_; }

    void SetKey(Key key, bool down);
    /// Holds these keys, and lets go of all others.
    void HoldOnly(const std::vector<Key>& keys);
    /// Holds the key for one frame.
    void Press(Key key);
    /// Where the control is, if a finger could use it now.
    std::optional<Rect> FindControl(std::string_view name);
    /// A short touch on its centre.
    void Tap(std::string_view control);
    void SetNetwork(bool on);
    /// Whether a text on the screen contains this one.
    bool Shows(std::string_view text);
    /// The lines of the analytics file that contain the text.
    int CountEvents(std::string_view text) const;

    /// Draws the frame as it stands.
    Renderer& Draw();
    /// Looks from there until called with nothing. It takes one frame.
    void SetFreeCamera(std::optional<std::pair<Vec3, Quat>> pose);

private:
    std::optional<TempFolder> scratchFolder_;
    std::filesystem::path dataDir_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    World world_;
    Ref<Node> freeCamera_;
    std::array<bool, size_t(Key::Count)> held_{};
    int framesInScene_ = 0;
};

}  // namespace courier
