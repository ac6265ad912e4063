#pragma once

#include <string>

#include "engine/core/Math.h"

namespace courier {

/// What the window shows and how often, as a World system. The game writes its wishes; the window carries them out.
struct Screen {
    Size2 size{1280, 720};  ///< The window in pixels, in which touches and the UI are measured.
    Size2 displayResolution{1280, 720};
    /// The rendering resolution that would fill the display; zero for the display's own.
    Size2 renderResolution{0, 0};
    int targetFrameRate = 0;  ///< 0: no limit.
    bool verticalSync = true;
    bool neverSleep = false;
    std::string graphicsDevice = "None";

    /// The size at which the 3D view is drawn: the window's, lowered as renderResolution lowers the display's.
    Size2 RenderSize() const {
        if (renderResolution.y <= 0 || renderResolution.y >= displayResolution.y) return size;
        const float scale = float(renderResolution.y) / float(displayResolution.y);
        return glm::max(Size2(Vec2(size) * scale + 0.5f), glm::min(size, Size2(640, 360)));
    }
};

}  // namespace courier
