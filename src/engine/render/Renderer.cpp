#include "engine/render/Renderer.h"

#include <malloc.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/ScenePass.h"

namespace courier {
namespace {

bool DrawsInSoftware(std::string_view deviceName) {
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software"},
                               [&](const char* mark) { return deviceName.find(mark) != std::string_view::npos; });
}

/// A software driver allocates and frees megabytes for every frame. By default they would go back to the system each
/// time, and faulting them in again can take longer than the drawing.
void KeepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 8 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

}  // namespace

struct Renderer::State {
    Statistics statistics;
    gl::TextureCache textures;
    gl::CanvasPass canvasPass{textures, statistics};
    /// Made for the first camera, so that a scene of canvases alone shows without waiting for it.
    std::optional<gl::ScenePass> scenePass;
    Size2 size{0};
};

Renderer::Renderer() : state_(std::make_unique<State>()) {
    if (DrawsInSoftware(DeviceName())) KeepFreedMemory();
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    const DrawList rehearsal = state_->canvasPass.Rehearsal();
    state_->canvasPass.DrawOnScreen({&rehearsal, 1}, Size2(1));
}

Renderer::~Renderer() = default;

void Renderer::Draw(World& world, std::span<const DrawList> canvases) {
    State& state = *state_;
    state.statistics = {};
    state.size = world.Use<Screen>().size;
    state.textures.DropUnused();
    if (const Camera* camera = Camera::Main(world)) {
        if (!state.scenePass)
            state.scenePass.emplace(DrawsInSoftware(DeviceName()), state.textures, state.canvasPass, state.statistics);
        state.scenePass->Draw(*camera, canvases);
    } else {
        glViewport(0, 0, state.size.x, state.size.y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    state.canvasPass.DrawOnScreen(canvases, state.size);
}

Bitmap Renderer::Capture() const {
    Bitmap frame(state_->size.x, state_->size.y);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
    const auto row = [&](int y) { return frame.pixels.begin() + ptrdiff_t(y) * frame.width; };
    for (int y = 0; y < frame.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(frame.height - 1 - y));
    return frame;
}

void Renderer::Finish() const {
    glFinish();
}

Renderer::Statistics Renderer::LastFrame() const {
    return state_->statistics;
}

std::string Renderer::DeviceName() const {
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

}  // namespace courier
