#pragma once

#include "engine/core/Component.h"
#include "engine/render/Screen.h"
#include "scenes/town/Signs.h"

namespace courier::Town {

/// Paints the signs again when the 3D view grows or shrinks a lot, as when a window is made full screen on a large
/// display, so that they stay as crisp as the lettering of the controls.
class SignSharpener : public Component {
public:
    explicit SignSharpener(const Signs& signs) : signs_(signs) {}

private:
    void OnFrame() override { signs_.Repaint(Signs::SharpnessFor(GetWorld().Use<Screen>().RenderSize())); }

    Signs signs_;  ///< Shares the picture with the town's.
};

}  // namespace courier::Town
