/*
 * Puts a touch zone, a floating joystick and a button on one area and feeds them the same finger
 * through Input, so a single press, drag and release must reach all three.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/flow/UIFloatingJoystick.h"
#include "game/flow/UIVirtualButton.h"
#include "game/flow/UIVirtualTouchZone.h"
#include "support/Stepping.h"

namespace courier {
namespace {

TEST(SpareControlsTest, FollowOneFingerFromPressToRelease) {
    World world;
    Node& canvas = world.CreateNode("Canvas");
    canvas.Add<Canvas>();
    UiRect& area = AddRect(canvas, "Area").Stretch();
    // The touches go through the whole input path, so the area needs a graphic that catches them.
    area.GetNode().Add<Image>().catchesTouches = true;

    auto& zone = area.GetNode().Add<UIVirtualTouchZone>();
    zone.containerRect = area;
    zone.invertYOutputValue = true;
    zone.magnitudeMultiplier = 2;
    Vec2 output(0);
    zone.touchZoneOutputEvent.Add([&](Vec2 value) { output = value; });

    auto& stick = area.GetNode().Add<UIFloatingJoystick>();
    stick.floatingArea = area;
    stick.joystickRoot = AddRect(area.GetNode(), "Base");
    stick.handle = AddRect(stick.joystickRoot->GetNode(), "Handle");

    auto& button = area.GetNode().Add<UIVirtualButton>();
    std::string story;
    button.buttonStateOutputEvent.Add([&](bool down) { story += down ? "down " : "up "; });
    button.buttonClickOutputEvent.Add([&] { story += "click"; });

    Input& input = world.Use<Input>();
    input.FeedTouchDown(0, {100, 100});
    Advance(world);
    input.FeedTouchMove(0, {400, 500});
    Advance(world);
    // The finger moved by (300, 400), a length of 500 with direction (0.6, 0.8). The zone limits
    // the push to length 1, doubles it and flips y.
    EXPECT_LT(glm::distance(output, Vec2(1.2f, -1.6f)), 1e-3f);
    EXPECT_LT(glm::distance(stick.joystickRoot->ScreenBounds().Center(), Vec2(100, 100)), 1e-2f);
    // The root stays where the finger came down, and the handle stops 80 away from it in the same
    // direction: 80 * (0.6, 0.8).
    EXPECT_LT(glm::distance(stick.handle->position, Vec2(48, 64)), 1e-2f);

    input.FeedTouchUp(0, {400, 500});
    Advance(world);
    EXPECT_EQ(output, Vec2(0));
    EXPECT_EQ(stick.handle->position, Vec2(0));
    // The click comes after the release, not with the press.
    EXPECT_EQ(story, "down up click");
}

}  // namespace
}  // namespace courier
