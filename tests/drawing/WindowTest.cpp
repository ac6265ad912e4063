/*
 * Feeds made-up SDL events to an offscreen window and checks what Input and World make of them.
 * Frame queues the events, lets Pump translate them and then steps the world by no time, so the
 * results are those of a single frame.
 */
#include "platform/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace courier {
namespace {

class WindowTest : public testing::Test {
protected:
    void Frame(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events) SDL_PushEvent(&event);
        window.Pump(world);
        world.Step(0);
    }

    // SDL_Event is a union whose members all begin with the type, so filling in `tfinger` also
    // sets the type that SDL reads.
    static SDL_Event Finger(uint32_t type, SDL_FingerID id, float x, float y) {
        return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}};
    }

    static SDL_Event Change(uint8_t change) { return {.window = {.type = SDL_WINDOWEVENT, .event = change}}; }

    Window window{{640, 360}, Window::Mode::Offscreen};
    World world;
    Input& input = world.Use<Input>();
};

TEST_F(WindowTest, FingersAndTheMouseAreSeparateTouchesMeasuredFromTheBottom) {
    Frame({Finger(SDL_FINGERDOWN, -70000, 0.25f, 0.25f),
           Finger(SDL_FINGERDOWN, 1000, 0.5f, 0.5f),
           {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 60}}});
    ASSERT_EQ(input.Touches().size(), 3u);
    // SDL gives fingers as fractions from the top: 0.25 * 640 = 160 and 360 - 0.25 * 360 = 270.
    // The mouse comes in pixels, so 60 becomes 300.
    EXPECT_EQ(input.Touches()[0].position, Vec2(160, 270));
    EXPECT_EQ(input.Touches()[2].position, Vec2(10, 300));

    Frame({Finger(SDL_FINGERUP, -70000, 0, 0), Finger(SDL_FINGERMOTION, 1000, 1, 1)});
    // A lifted finger is gone by the frame after its release, which leaves the moved one first.
    Frame({});
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[0].position, Vec2(640, 0));
}

TEST_F(WindowTest, KeysArriveOnceAndAreKnownByName) {
    SDL_Event press{.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_F}}};
    Frame({press});
    EXPECT_TRUE(input.WasPressed(Key::F));
    press.key.repeat = 1;
    Frame({press});
    EXPECT_FALSE(input.WasPressed(Key::F));

    EXPECT_EQ(KeyFromName("Left Shift"), Key::LeftShift);
    // SDL knows a Q key that Key has no value for, whereas "Any key" names no key at all.
    EXPECT_EQ(KeyFromName("Q"), Key::Other);
    EXPECT_EQ(KeyFromName("Any key"), std::nullopt);
}

TEST_F(WindowTest, MinimisingIsTheBackgroundUntilItIsRestoredOrClosed) {
    std::vector<bool> changes;
    world.backgroundChanged.Add([&](bool inBackground) { changes.push_back(inBackground); });
    Frame({Change(SDL_WINDOWEVENT_MINIMIZED), Change(SDL_WINDOWEVENT_RESTORED)});
    Frame({Change(SDL_WINDOWEVENT_MINIMIZED), {.type = SDL_QUIT}});
    // Minimising and restoring within one frame still count as two changes, while quitting when
    // already minimised adds none.
    EXPECT_EQ(changes, std::vector({true, false, true}));
    EXPECT_TRUE(world.HasQuit());
}

}  // namespace
}  // namespace courier
