#include "platform/Window.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "platform/WindowEvents.h"

namespace courier {
namespace {

using WallClock = std::chrono::steady_clock;

const Size2 kSmallestWindow{640, 360};

/// Without a display the library falls back on drivers that show nothing. They count only when asked for by name.
bool ShowsNothingUnasked() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && (!asked || driver != asked);
}

void StartVideo(Window::Mode mode) {
    const bool offscreen = mode == Window::Mode::Offscreen;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Signals become a request to quit, which only a window that is pumped would ever see.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // Trying Wayland where no session could exist would only print a complaint of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || (!offscreen && ShowsNothingUnasked())) {
        throw std::runtime_error(
            "There is no display to open a window on: start the game from a desktop session, or set DISPLAY.");
    }
}

}  // namespace

struct Window::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    WindowEvents events;
    std::optional<bool> verticalSync;
    WallClock::time_point lastFrame = WallClock::now(), nextFrame = lastFrame;

    ~State() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    /// Returns the pixels in a point.
    Vec2 Measure(Screen& screen) const {
        Size2 pixels, points;
        SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
        SDL_GetWindowSize(window, &points.x, &points.y);
        screen.size = glm::max(pixels, 1);
        const Vec2 density = Vec2(screen.size) / Vec2(glm::max(points, 1));
        SDL_DisplayMode display;
        if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &display) == 0) {
            screen.displayResolution = Vec2(display.w, display.h) * density;
        }
        return density;
    }

    void CarryOutWishes(const Screen& screen, const Input& input) {
        if (verticalSync != screen.verticalSync) SDL_GL_SetSwapInterval(screen.verticalSync ? 1 : 0);
        verticalSync = screen.verticalSync;
        (screen.neverSleep ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
        SDL_SetRelativeMouseMode(input.cursorLocked ? SDL_TRUE : SDL_FALSE);
    }
};

Window::Window(Size2 size, Mode mode) : state_(std::make_unique<State>()) {
    StartVideo(mode);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    state_->window = SDL_CreateWindow("Courier", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (state_->window) state_->context = SDL_GL_CreateContext(state_->window);
    if (!state_->context) {
        throw std::runtime_error(
            fmt::format("OpenGL ES 3.0 is not available ({}): install a graphics driver, such as libegl-mesa0 with "
                        "libgl1-mesa-dri.",
                        SDL_GetError()));
    }
    if (mode == Mode::Visible) SDL_SetWindowMinimumSize(state_->window, kSmallestWindow.x, kSmallestWindow.y);
    // No text is ever typed, and an input method would swallow held keys.
    SDL_StopTextInput();
}

Window::~Window() = default;

void Window::SetIcon(const Bitmap& picture) {
    std::vector<uint32_t> pixels(picture.pixels.size());
    std::ranges::transform(picture.pixels, pixels.begin(), WithStraightAlpha);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), picture.width, picture.height, 32,
                                                              picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Warning("Cannot give the window its icon: {}", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(state_->window, surface);  // which keeps a copy
    SDL_FreeSurface(surface);
}

void Window::Pump(World& world) {
    Screen& screen = world.Use<Screen>();
    state_->CarryOutWishes(screen, world.Use<Input>());
    SDL_PumpEvents();
    Vec2 density = state_->Measure(screen);
    SDL_Event event;
    while (!world.HasQuit() && (world.IsInBackground() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) {
        if (event.type == SDL_WINDOWEVENT) density = state_->Measure(screen);
        state_->events.Deliver(event, world, density);
    }
}

float Window::WaitForFrame(World& world) {
    if (const int rate = world.Use<Screen>().targetFrameRate; rate > 0) {
        // Counted from the last deadline, so that oversleeping does not add up; but time once lost is not made good.
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;
        state_->nextFrame = std::max(state_->nextFrame + period, WallClock::now());
        std::this_thread::sleep_until(state_->nextFrame);
    }
    const auto previous = std::exchange(state_->lastFrame, WallClock::now());
    return std::chrono::duration<float>(state_->lastFrame - previous).count();
}

void Window::Present() {
    SDL_GL_SwapWindow(state_->window);
}

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace courier

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps a few blocks in its globals, which would look like leaks once it is unloaded with the
// window. Keeping it loaded needs no suppression, so real leaks still show.
extern "C" int dlclose(void*) {
    return 0;
}

// SDL does not free the error that it gets where there is no desktop bus.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
#endif
