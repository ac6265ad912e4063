/*
 * Feeds touches, keys and focus changes to the input, runs frames, and checks which buttons report
 * a press, a release or a click. Buttons made by MakeButton write to a shared log, which Frame
 * hands over and empties, so each expectation covers what happened since the previous Frame.
 * Usable asks the UI by name which controls could be pressed at that moment. Other tests cover
 * scrolling, sliders and canvases placed in the world.
 */
#include "UiFixture.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace courier {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PointerTest : public UiFixture {
protected:
    Node& PutCatcher(Node& parent, Vec2 corner, Vec2 size = Vec2(100)) {
        Image& image = Put(parent, corner, size);
        image.catchesTouches = true;
        return image.GetNode();
    }

    /// Logs "+name" for a press, "-name" for a release and "name" for a click.
    Button& MakeButton(Node& node, std::string name, std::vector<Key> keys = {}) {
        // Usable lists controls by this name, so the log and the list speak of a button in the
        // same way.
        node.Add<NamedControl>(name);
        Button& button = node.Add<Button>();
        button.keys = std::move(keys);
        // The name is captured by value, because the callbacks run long after this call has
        // returned.
        button.pressedChanged.Add([this, name](bool pressed) { log.push_back((pressed ? "+" : "-") + name); });
        button.clicked.Add([this, name] { log.push_back(name); });
        return button;
    }

    /// Runs a frame and gives what the buttons reported in it.
    std::vector<std::string> Frame() {
        Advance(world);
        return std::exchange(log, {});
    }

    // Both events arrive before the frame runs, so a press, its release and its click all show up
    // in one result.
    std::vector<std::string> Tap(Vec2 point) {
        input.FeedTouchDown(0, point);
        input.FeedTouchUp(0, point);
        return Frame();
    }

    std::vector<std::string> Usable() {
        std::vector<std::string> names;
        for (const Ui::Control& control : ui.UsableControls()) names.push_back(control.name);
        return names;
    }

    std::vector<std::string> log;
};

TEST_F(PointerTest, EveryFingerHasItsOwnControlAndClicksOnlyWhereItCameDown) {
    MakeButton(PutCatcher(canvas, {0, 0}), "a");
    MakeButton(PutCatcher(canvas, {200, 0}), "b");
    input.FeedTouchDown(0, {50, 50});
    input.FeedTouchDown(Input::kMouseId, {250, 50});
    EXPECT_THAT(Frame(), ElementsAre("+a", "+b"));

    // The finger from a lifts over b. It releases a without a click and leaves b to the mouse,
    // which still holds it.
    input.FeedTouchUp(0, {250, 50});
    EXPECT_THAT(Frame(), ElementsAre("-a"));
    // The mouse has moved by ten pixels but is still over b, so the release is followed by a
    // click.
    input.FeedTouchUp(Input::kMouseId, {260, 60});
    EXPECT_THAT(Frame(), ElementsAre("-b", "b"));
}

TEST_F(PointerTest, AnInterruptedPressGetsItsReleaseAndNoClick) {
    // Losing focus comes last because nothing gives it back, and a later round would start without
    // it.
    const std::function<void(Button&)> interruptions[] = {
        [](Button& button) { button.GetNode().SetActive(false); },
        [](Button& button) { button.interactable = false; },
        [](Button& button) { button.GetNode().Add<CanvasGroup>().interactable = false; },
        [this](Button&) { world.SetFocus(false); },
    };
    for (const auto& interrupt : interruptions) {
        Button& button = MakeButton(PutCatcher(canvas, {0, 0}), "a");
        input.FeedTouchDown(0, {50, 50});
        EXPECT_THAT(Frame(), ElementsAre("+a"));
        interrupt(button);
        EXPECT_THAT(Frame(), ElementsAre("-a"));
        // The press has already ended, so the finger's real lift must log nothing more.
        input.FeedTouchUp(0, {50, 50});
        EXPECT_THAT(Frame(), IsEmpty());
        button.GetNode().Destroy();
    }
}

TEST_F(PointerTest, AButtonMayDestroyItsCanvasUnderOtherFingersAndKeys) {
    MakeButton(PutCatcher(canvas, {0, 0}), "quit").clicked.Add([this] { canvas.Destroy(); });
    MakeButton(PutCatcher(canvas, {200, 0}), "held", {Key::W});
    input.FeedTouchDown(1, {250, 50});
    input.FeedKey(Key::W, true);
    Frame();
    // The click destroys the canvas while finger 1 and W still hold the other button. That button
    // goes without logging "-held", and the later lift of finger 1 finds nothing to release.
    EXPECT_THAT(Tap({50, 50}), ElementsAre("+quit", "-quit", "quit"));
    input.FeedTouchUp(1, {250, 50});
    EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(PointerTest, AKeyWorksOnlyWhileAFingerCouldAndOnlyOncePerPress) {
    // The panel lies in front with order 10 and catches touches over the whole 1280×720 screen, so
    // while it is active no finger can reach "open" or "gas".
    Node& panel = PutCatcher(NewCanvas(10), {0, 0}, {1280, 720});
    panel.SetActive(false);
    MakeButton(PutCatcher(panel, {600, 300}), "close", {Key::Escape}).clicked.Add([&] { panel.SetActive(false); });
    MakeButton(PutCatcher(canvas, {0, 0}), "open", {Key::Escape}).clicked.Add([&] { panel.SetActive(true); });
    MakeButton(PutCatcher(canvas, {200, 0}), "gas", {Key::W});

    input.FeedKey(Key::W, true);
    input.FeedKey(Key::Escape, true);
    // A key clicks as it goes down, whereas a finger clicks when it lifts.
    EXPECT_THAT(Frame(), ElementsAre("+gas", "gas", "+open", "open"));
    // The panel opened by the click now covers both buttons, so they are released. Escape is still
    // held and presses "close", but its one click has been spent on "open". Without that rule the
    // panel would close again at once.
    EXPECT_THAT(Frame(), ElementsAre("-gas", "-open", "+close"));
    EXPECT_THAT(Usable(), ElementsAre("close"));
    EXPECT_THAT(Tap({50, 50}), IsEmpty());

    // Up and down arrive within one frame. "close" was down before and is down after, so neither
    // shows in the log, but the fresh press earns a click.
    input.FeedKey(Key::Escape, false);
    input.FeedKey(Key::Escape, true);
    EXPECT_THAT(Frame(), ElementsAre("close"));
    // With the panel gone the held keys press the buttons behind it again, without clicking them.
    EXPECT_THAT(Frame(), ElementsAre("+gas", "-close", "+open"));
    EXPECT_THAT(Usable(), ElementsAre("open", "gas"));
}

TEST_F(PointerTest, AModalCanvasLetsGoOfEveryFingerAndKeyBehindItAndCoversTheGame) {
    MakeButton(PutCatcher(canvas, {0, 0}), "stick");
    MakeButton(PutCatcher(canvas, {200, 0}), "gas", {Key::W});
    Canvas& form = *NewCanvas(10).Get<Canvas>();
    // A modal canvas blocks what lies behind it even where it has no graphic, unlike the panel
    // above, which had to fill the screen.
    form.modal = true;
    MakeButton(PutCatcher(form.GetNode(), {600, 300}), "allow", {Key::Return});
    form.GetNode().SetActive(false);
    input.FeedTouchDown(0, {50, 50});
    input.FeedKey(Key::W, true);
    EXPECT_THAT(Frame(), ElementsAre("+stick", "+gas", "gas"));
    EXPECT_FALSE(input.IsCovered());

    form.GetNode().SetActive(true);
    // The finger and the W key are both still down. The buttons are released because the modal
    // canvas has come up in front of them.
    EXPECT_THAT(Frame(), ElementsAre("-stick", "-gas"));
    EXPECT_TRUE(input.IsCovered());
    EXPECT_THAT(Usable(), ElementsAre("allow"));
    EXPECT_THAT(Tap({250, 50}), IsEmpty()) << "the form's card is small, yet nothing beside it can be pressed";
    input.FeedKey(Key::Return, true);
    EXPECT_THAT(Frame(), ElementsAre("+allow", "allow"));
    input.FeedKey(Key::Return, false);
    EXPECT_THAT(Frame(), ElementsAre("-allow"));

    form.GetNode().SetActive(false);
    // W has been held throughout and presses "gas" again without a click. "stick" stays up, since
    // the Tap above used finger 0 and lifted it.
    EXPECT_THAT(Frame(), ElementsAre("+gas"));
    EXPECT_FALSE(input.IsCovered());
}

Routine DestroyAfterAFrame(Ref<Node> node) {
    co_await NextFrame();
    node->Destroy();
}

TEST_F(PointerTest, WhatCanBePressedIsKnownBetweenFramesAfterAModalCanvasIsDestroyed) {
    MakeButton(PutCatcher(canvas, {0, 0}), "stick");
    Node& form = NewCanvas(10);
    form.Get<Canvas>()->modal = true;
    MakeButton(PutCatcher(form, {600, 300}), "allow");
    Frame();
    EXPECT_THAT(Usable(), ElementsAre("allow"));
    // The routine waits for the next frame, so the form is destroyed while the following Frame
    // runs. Usable is then asked without another frame that could refresh its answer.
    world.CreateNode("Stagehand").Add<Component>().StartRoutine(DestroyAfterAFrame(form));
    Frame();
    EXPECT_THAT(Usable(), ElementsAre("stick")) << "the form went at the end of the frame, before it could be asked";
}

TEST_F(PointerTest, AButtonStaysDownUntilItsLastFingerOrKeyLeaves) {
    const Button& button = MakeButton(PutCatcher(canvas, {0, 0}), "a", {Key::A});
    input.FeedKey(Key::A, true);
    input.FeedTouchDown(0, {50, 50});
    Frame();
    // The finger still holds the button after the key has gone, so no release is logged.
    input.FeedKey(Key::A, false);
    EXPECT_THAT(Frame(), IsEmpty());
    EXPECT_TRUE(button.IsPressed());
}

TEST_F(PointerTest, DraggingAListScrollsItInsteadOfClickingAndHidesWhatLeavesIt) {
    Node& window = PutCatcher(canvas, {0, 200}, {100, 200});
    ScrollView& view = window.Add<ScrollView>();
    // The content hangs from the window's top edge and spans y 0 to 400, while the window shows
    // 200 to 400. "first" lies at 300 to 400 in view, and "last" at 0 to 100 is cut off, so the
    // tap at y 50 hits nothing.
    view.content = AddRect(window, "Content").Place({0.5f, 1}, Vec2(0), {100, 400});
    MakeButton(PutCatcher(view.content->GetNode(), {0, 300}), "first");
    MakeButton(PutCatcher(view.content->GetNode(), {0, 0}), "last");
    EXPECT_THAT(Usable(), ElementsAre("first"));
    EXPECT_THAT(Tap({50, 50}), IsEmpty());

    input.FeedTouchDown(0, {50, 310});
    Frame();
    // The content is 200 taller than its window, so dragging by 100 moves the position from 1 to 1
    // - 100 / 200 = 0.5. The button loses its press as the drag takes over.
    input.FeedTouchMove(0, {50, 410});
    EXPECT_THAT(Frame(), ElementsAre("-first"));
    EXPECT_FLOAT_EQ(view.VerticalPosition(), 0.5f);

    input.FeedTouchUp(0, {50, 410});
    // Stopping scaled time shows that the glide runs on real time. At position 0 the content has
    // moved up by 200, which brings "last" to y 200 to 300 and pushes "first" out above.
    world.GetClock().SetTimeScale(0);
    Advance(world, 1);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(view.VerticalPosition(), 0) << "it glides on to the end, also in a pause";
    EXPECT_THAT(Usable(), ElementsAre("last"));
}

TEST_F(PointerTest, ASliderFollowsItsFingerPastItsEndsOnAnyScreen) {
    screen.size = {2560, 1440};
    Slider& slider = PutCatcher(canvas, {100, 0}, {400, 100}).Add<Slider>();
    std::vector<float> values;
    slider.valueChanged.Add([&](float value) { values.push_back(value); });
    // On this screen a unit is two pixels, so the slider spans x 200 to 1000, and (400 - 200) /
    // 800 = 0.25. The later move to x 2000 is held at 1, though it is also far above the slider.
    input.FeedTouchDown(0, {400, 100});
    Advance(world, 0.1f);
    input.FeedTouchMove(0, {2000, 900});
    Advance(world, 0.1f);
    EXPECT_THAT(values, ElementsAre(0.25f, 1));
}

TEST_F(PointerTest, FingersReachSurfacesFromTheFrontAndCollidersBehindEverythingElse) {
    world.CreateNode("Camera").Add<Camera>();
    Node& surface = world.CreateNode("Surface", {0, 0, 2});
    // At this scale the 200×100 canvas is 1 by 0.5 in the world. The button fills only its right
    // half, so a tap left of the screen's centre at x 640 passes through to the collider behind.
    surface.SetLocalScale(Vec3(0.005f));
    surface.Add<UiRect>().size = {200, 100};
    surface.Add<Canvas>().onSurface = true;
    MakeButton(PutCatcher(surface, {100, 0}), "right half");
    world.Build([&] {
        Node& thing = world.CreateNode("Thing", {0, 0, 5});
        thing.layer = 3;
        thing.Add<Collider>().AsBox(Vec3(0), {9, 9, 1});
        MakeButton(thing, "thing");
    });
    // The mask must include the collider's layer, 3, for taps to reach it.
    ui.tappableLayers = MaskOf(3);
    Frame();

    EXPECT_THAT(Tap({700, 360}), testing::Contains("right half"));
    EXPECT_THAT(Tap({580, 360}), testing::Contains("thing"));
    EXPECT_THAT(Usable(), ElementsAre("right half"));
    // Half a turn brings the button round to the left, under (580, 360), but a canvas seen from
    // behind takes no touches, so the tap reaches the collider.
    surface.SetLocalRotation(Euler(0, 180, 0));
    EXPECT_THAT(Tap({580, 360}), testing::Contains("thing"));
    EXPECT_THAT(Usable(), IsEmpty());
}

}  // namespace
}  // namespace courier
