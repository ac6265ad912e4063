#include "platform/Application.h"

#include "engine/core/Log.h"

namespace courier {

void Application::OpenUrl(const std::string& url) const {
    if (url.empty()) return;
    if (!url.starts_with("http://") && !url.starts_with("https://") && !url.starts_with("file://")) {
        Log::Warning("Not opening {}: only http, https and file links are opened", url);
        return;
    }
    Log::Info("Opening {}", url);
    if (browser) browser(url);
}

}  // namespace courier
