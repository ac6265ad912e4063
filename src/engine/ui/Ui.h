#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/DrawList.h"

namespace courier {

class Button;
class Canvas;

/// Names its node's rectangle as a control that a finger can use, for whoever drives the game from outside.
class NamedControl : public Component {
public:
    explicit NamedControl(std::string controlName) : name(std::move(controlName)) {}

    std::string name;
};

/// All canvases, as a World system: it hands fingers and keys to their controls, and paints them.
class Ui : public Object {
public:
    struct Control {
        std::string name;
        Rect bounds;  ///< Screen pixels from the bottom left.
    };

    explicit Ui(World& world);
    ~Ui() override;

    /// Colliders on these layers, triggers too, take the fingers that no Graphic catches.
    LayerMask tappableLayers = 0;

    /// Every visible canvas, back to front; good until the next call.
    std::span<const DrawList> Paint();
    /// The texts that are on the screen, leaving out those on a surface too far away to read.
    std::vector<std::string> VisibleTexts();
    /// The named controls that a finger on their centre would reach now; of two with one name, the topmost.
    std::vector<Control> UsableControls();

private:
    friend class Button;
    friend class Canvas;

    struct State;
    std::unique_ptr<State> state_;

    void Register(Canvas& canvas);
    void Register(Button& button);
};

}  // namespace courier
