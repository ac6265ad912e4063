/*
 * Runs the game from the command line to the exit code. It builds the window, renderer and world,
 * then waits, pumps and steps once a frame until the world has quit. An exception on the way is
 * printed and gives exit code 1.
 */
#include <cstdio>

#include "app/Assembly.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Ui.h"
#include "platform/Window.h"
#include "scenes/ui/GameIcon.h"

namespace courier {
namespace {

void Play(const Options& options) {
    // Locals are destroyed in reverse order, so the window and renderer outlive the world, whose
    // draw callback refers to both.
    Window window(options.size);
    window.SetIcon(*PaintGameIcon(64));
    Renderer renderer;
    World world(options.seed);
    world.Use<Screen>().graphicsDevice = renderer.DeviceName();
    window.Pump(world);  // The first scene is built for the display's real size.
    Assemble(world, options);
    world.At(Phase::Draw).Add([&] {
        renderer.DrawAndPresent(world, world.Use<Ui>().Paint(), [&] { window.Present(); });
    });

    while (!world.HasQuit()) {
        const float seconds = window.WaitForFrame(world);
        window.Pump(world);
        // Asked again because pumping may itself have made the world quit.
        if (!world.HasQuit()) world.Step(seconds);
    }
}

}  // namespace
}  // namespace courier

int main(int argc, char** argv) {
    try {
        if (const auto options = courier::ParseOptions(courier::Program::Game, argc, argv)) courier::Play(*options);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "courier: %s\n", error.what());
        return 1;
    }
}
