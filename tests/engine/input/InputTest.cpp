/*
 * Feeds raw key and touch events to Input and reads back what it reports, then checks how
 * ActionInput passes the keys on to a listener on its own node. What is fed shows only after a
 * frame has run, so the tests feed, advance and then read.
 */
#include "engine/input/Input.h"

#include <gmock/gmock.h>

#include "engine/input/ActionInput.h"
#include "support/Stepping.h"

namespace courier {
namespace {

class InputTest : public testing::Test {
protected:
    World world;
    Input& input = world.Use<Input>();
};

TEST_F(InputTest, ATapBetweenTwoFramesShowsForOneFrame) {
    input.FeedKey(Key::E, true);
    input.FeedKey(Key::E, false);
    input.FeedTouchDown(3, {10, 20});
    input.FeedTouchUp(3, {10, 20});
    // Nothing shows yet. The down and the up then fall into the same frame and must not cancel
    // each other out.
    EXPECT_FALSE(input.WasPressed(Key::E));

    Advance(world);
    EXPECT_TRUE(input.WasPressed(Key::E));
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_TRUE(input.Touches()[0].began);

    Advance(world);
    EXPECT_FALSE(input.IsActive(Key::E));
    EXPECT_TRUE(input.Touches().empty());
}

TEST_F(InputTest, AnAxisFollowsTheKeyPressedLast) {
    // While both keys are down the later press wins. The repeated A is no new press, so the axis
    // stays at 1, and letting go of Right falls back to A, which is still held.
    const struct {
        Key key;
        bool down;
        float axis;
    } steps[] = {{Key::A, true, -1},
                 {Key::Right, true, 1},
                 {Key::A, true, 1},  // A held key repeats.
                 {Key::Right, false, -1},
                 {Key::A, false, 0}};
    for (const auto& step : steps) {
        input.FeedKey(step.key, step.down);
        Advance(world);
        EXPECT_EQ(input.Axis("Horizontal"), step.axis);
    }
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
    input.FeedKey(Key::W, true);
    input.FeedTouchDown(0, {1, 1});
    Advance(world);
    // No frame runs between this touch and the loss of focus, so touches still waiting must go as
    // well as those already shown.
    input.FeedTouchDown(1, {2, 2});
    world.SetFocus(false);
    Advance(world, 2 * kFrame);
    EXPECT_FALSE(input.IsHeld(Key::W));
    EXPECT_TRUE(input.Touches().empty());
}

struct Rig : Component, ActionListener {
    Vec2 move{0};
    bool jump = false;

    void OnMoveAction(Vec2 value) override { move = value; }
    void OnLookAction(Vec2) override {}
    void OnJumpAction(bool pressed) override { jump = pressed; }
    void OnSprintAction(bool) override {}
};

class ActionInputTest : public InputTest {
protected:
    Node& node = world.CreateNode("Rig");
    Rig& rig = node.Add<Rig>();
    ActionInput& actions = node.Add<ActionInput>();
};

TEST_F(ActionInputTest, WritesOnlyOnChangeSoThatTouchControlsCanShareTheRig) {
    // Written past ActionInput, as another control would do. With no key down it must not
    // overwrite this with its own zero.
    rig.move = {0.5f, 0};
    Advance(world, 0.1f);
    EXPECT_EQ(rig.move, Vec2(0.5f, 0));

    input.FeedKey(Key::W, true);
    Advance(world);
    EXPECT_EQ(rig.move, Vec2(0, actions.walkDeflection));
    input.FeedKey(Key::LeftShift, true);
    Advance(world);
    EXPECT_EQ(rig.move, Vec2(0, 1));
}

TEST_F(ActionInputTest, ARigThatAppearsUnderHeldKeysWalksButDoesNotJump) {
    node.SetActive(false);
    input.FeedKey(Key::W, true);
    input.FeedKey(Key::Space, true);
    Advance(world);
    node.SetActive(true);
    // The held W counts as soon as the node is active, but a jump takes a press made while it is.
    Advance(world, 0.1f);
    EXPECT_GT(rig.move.y, 0);
    EXPECT_FALSE(rig.jump);

    // The zero has to be written by the deactivation itself, as no frame runs before the check.
    node.SetActive(false);
    EXPECT_EQ(rig.move, Vec2(0));
}

TEST_F(ActionInputTest, TheSchemeFollowsTheDeviceUnlessItIsFrozen) {
    input.FeedTouchDown(0, {1, 1});
    Advance(world);
    EXPECT_EQ(actions.controlScheme, ActionInput::kTouch);

    actions.neverSwitchSchemes = true;
    input.FeedKey(Key::W, true);
    Advance(world);
    EXPECT_EQ(actions.controlScheme, ActionInput::kTouch);
}

}  // namespace
}  // namespace courier
