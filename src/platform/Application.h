#pragma once

#include <functional>
#include <string>

#include "platform/Installation.h"

namespace courier {

/// What the game knows of the program it runs in, as a World system.
struct Application {
    std::string version{ApplicationVersion()};
    bool isDevelopmentBuild = false;
    /// Hands a link to the system's browser. Without it, links are only logged.
    std::function<void(const std::string& url)> browser;

    /// Opens an http, https or file link. An empty one opens nothing, and any other is refused with a warning.
    void OpenUrl(const std::string& url) const;
};

}  // namespace courier
