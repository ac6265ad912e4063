/*
 * Runs each frame in two halves: Gather resets the counts, takes the size and collects the scene,
 * then Draw issues it to OpenGL. Gather must come first, because it creates the scene pass that
 * Draw uses unchecked when there is a main camera. DrawAndPresent moves the presenting between the
 * halves on a software driver and after them on any other.
 */
#include "engine/render/Renderer.h"

#include <malloc.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/ScenePass.h"

namespace courier {
namespace {

std::string NameOfDevice() {
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

bool DrawsInSoftware(std::string_view deviceName) {
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software"},
                               [&](const char* mark) { return deviceName.find(mark) != std::string_view::npos; });
}

/// A software driver allocates and frees megabytes for every frame. By default they would go back to the system each
/// time, and faulting them in again can take longer than the drawing.
void KeepFreedMemory() {
#ifdef __GLIBC__
    // Blocks below 8 MiB then come from the heap instead of mappings of their own, and the heap
    // keeps up to 64 MiB free at its end.
    mallopt(M_MMAP_THRESHOLD, 8 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

}  // namespace

// The order of the members matters: the texture cache needs `inSoftware`, and the passes are given
// the cache and the statistics. Building it already asks OpenGL for the device's name.
struct Renderer::State {
    const bool inSoftware = DrawsInSoftware(NameOfDevice());
    Statistics statistics;
    gl::TextureCache textures{inSoftware};
    gl::CanvasPass canvasPass{textures, statistics};
    /// Made for the first camera, so that a scene of canvases alone shows without waiting for it.
    std::optional<gl::ScenePass> scenePass;
    Size2 size{0};
    // Whether a frame has been drawn but not shown yet; DrawAndPresent sets it only for a software
    // driver.
    bool awaitsPresenting = false;

    /// The part of a frame that draws nothing yet.
    void Gather(World& world) {
        statistics = {};
        size = world.Use<Screen>().size;
        textures.DropUnused();
        const Camera* camera = Camera::Main(world);
        if (!camera) return;
        if (!scenePass) scenePass.emplace(inSoftware, textures, canvasPass, statistics);
        scenePass->Gather(*camera);
    }

    void Draw(World& world, std::span<const DrawList> canvases) {
        if (const Camera* camera = Camera::Main(world)) {
            scenePass->Draw(*camera, canvases);
        } else {
            glViewport(0, 0, size.x, size.y);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        canvasPass.DrawOnScreen(canvases, size);
    }
};

Renderer::Renderer() : state_(std::make_unique<State>()) {
    if (state_->inSoftware) KeepFreedMemory();
    // Matches MeshBuilder, whose corners run clockwise as seen from the front.
    glFrontFace(GL_CW);
    // Equal depth passes too, so the same surface can be drawn again over itself.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    const DrawList rehearsal = state_->canvasPass.Rehearsal();
    state_->canvasPass.DrawOnScreen({&rehearsal, 1}, Size2(1));
}

// Defined here because the unique_ptr can only delete State where the type is complete.
Renderer::~Renderer() = default;

void Renderer::Draw(World& world, std::span<const DrawList> canvases) {
    state_->Gather(world);
    state_->Draw(world, canvases);
}

void Renderer::DrawAndPresent(World& world, std::span<const DrawList> canvases, const std::function<void()>& present) {
    state_->Gather(world);
    // Shows the previous frame and notes whether this one will wait in turn. In software the first
    // call presents nothing, the second presents frame 1 and then draws frame 2.
    if (std::exchange(state_->awaitsPresenting, state_->inSoftware)) present();
    state_->Draw(world, canvases);
    if (state_->inSoftware) {
        // Gets the drawing under way without waiting for it, so it can overlap with the next step
        // and Gather.
        glFlush();
    } else {
        present();
    }
}

Bitmap Renderer::Capture() const {
    Bitmap frame(state_->size.x, state_->size.y);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
    const auto row = [&](int y) { return frame.pixels.begin() + ptrdiff_t(y) * frame.width; };
    // OpenGL returns the bottom row first. Rows are swapped in pairs, and the middle one of an odd
    // height stays: of 5 rows, 0 trades with 4 and 1 with 3.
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
    return NameOfDevice();
}

}  // namespace courier
