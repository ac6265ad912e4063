/*
 * Steps a World by hand and compares what its hooks, events, scene loads, clock and routines wrote
 * with an expected list. Probe components append a line for each hook to a Diary that the fixture
 * owns, and Taken empties it, so an expectation on Taken covers only what was written since the
 * last call. Routines write to the same list, which puts their lines in order with everything
 * else. The last tests leave the list aside and check the angle conventions and how poses pass
 * from parent to child.
 */
#include <gmock/gmock.h>

#include "support/LogCapture.h"
#include "support/Stepping.h"

namespace courier {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

/// Notes each hook, and then does whatever the test has planned for it.
class Probe : public Component {
public:
    Probe(Diary& diary, std::string name, int rank = 0) : diary_(diary), name_(std::move(name)), rank_(rank) {}

    // Keyed by the word that Note receives, such as "enable". A hook without an entry is only
    // written down.
    std::map<std::string, std::function<void()>> plans;

private:
    void Note(const std::string& hook) {
        // The line goes in before the plan runs, so hooks that the plan sets off are listed after
        // the one that caused them.
        diary_.push_back(name_ + " " + hook);
        if (plans.contains(hook)) plans[hook]();
    }

    int CreationRank() const override { return rank_; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }

    Diary& diary_;
    std::string name_;
    int rank_;
};

class WorldTest : public testing::Test {
protected:
    // A bare call throws away the lines of the set-up, so that the next expectation starts from an
    // empty list.
    Diary Taken() { return std::exchange(diary, {}); }

    // Declared before the world and so destroyed after it, because probes hold a reference to this
    // list and may still write while the world is torn down.
    Diary diary;
    World world;
};

TEST_F(WorldTest, CreatesEverythingByRankBeforeEnablingAnything) {
    world.Build([&] {
        world.CreateNode("a").Add<Probe>(diary, "a");
        Node& hidden = world.CreateNode("hidden");
        hidden.Add<Probe>(diary, "hidden");
        hidden.SetActive(false);
        // Made last but ranked -1, so it can only come first in the list if the hooks wait until
        // the whole callback has returned.
        world.CreateNode("early").Add<Probe>(diary, "early", -1);
    });
    // The inactive node gets its create hook but no enable hook, and the step below passes it over
    // as well.
    EXPECT_THAT(Taken(), ElementsAre("early create", "a create", "hidden create", "early enable", "a enable"));

    world.Step(0.025f);
    EXPECT_THAT(Taken(), ElementsAre("early first", "a first", "early physics", "a physics", "early frame", "a frame",
                                     "early late", "a late"));
}

TEST_F(WorldTest, ActivationIsImmediateAndReentrant) {
    Node& parent = world.CreateNode("parent");
    Probe& first = parent.Add<Probe>(diary, "parent");
    parent.CreateChild("child").Add<Probe>(diary, "child");
    parent.SetActive(false);
    // The plan turns the parent off from inside its own enable hook, before the child's turn has
    // come. The child must then get neither an enable nor a disable line.
    first.plans["enable"] = [&] { parent.SetActive(false); };
    Taken();

    parent.SetActive(true);
    world.Step(kFrame);
    EXPECT_THAT(Taken(), ElementsAre("parent enable", "parent disable"));

    first.plans.clear();
    parent.SetActive(true);
    // A step of zero seconds still runs the first-frame and frame hooks. Neither probe has had its
    // first frame yet, since both were inactive during the step before.
    world.Step(0);
    EXPECT_THAT(Taken(), testing::IsSupersetOf({"parent first", "child first", "child frame"}));
}

TEST_F(WorldTest, DestroyedComponentsAreOutOfReachAtOnce) {
    Node& node = world.CreateNode("doomed");
    Probe& probe = node.Add<Probe>(diary, "doomed");
    const Ref<Probe> handle = probe;
    Event<> event;
    event.Add(probe, [&] { diary.push_back("listener"); });
    const auto callback = WhileAlive(probe, [&] { diary.push_back("callback"); });
    // The node is destroyed while one of its own hooks is running. The handle turns empty at once,
    // though the disable and destroy lines come only after the frame line.
    probe.plans["frame"] = [&] {
        node.Destroy();
        EXPECT_FALSE(handle);
    };
    Taken();

    // The second frame is there to show that the probe is not run again.
    Advance(world, 2 * kFrame);
    // The listener and the wrapped callback are both tied to the probe, so neither may write once
    // it is gone.
    event.Raise();
    callback();
    EXPECT_THAT(Taken(), ElementsAre("doomed first", "doomed frame", "doomed disable", "doomed destroy"));
}

TEST_F(WorldTest, EventsAreRaisedOverASnapshot) {
    Event<> event;
    const Object second;
    // The list of listeners changes while it is being gone through. The first raise still calls
    // the removed listener and not the added one; the second calls what the first added, while its
    // own addition would have to wait for a third.
    event.Add([&] {
        event.Remove(second);
        event.Add([&] { diary.push_back("added"); });
    });
    event.Add(second, [&] { diary.push_back("second"); });

    event.Raise();
    EXPECT_THAT(Taken(), ElementsAre("second"));
    event.Raise();
    EXPECT_THAT(Taken(), ElementsAre("added"));
}

TEST_F(WorldTest, SceneLoadsWaitForTheFramesEndAndSpareKeptNodes) {
    Ref<Node> kept, dropped;
    world.DefineScene("two", [&](World& w) { w.CreateNode("new").Add<Probe>(diary, "new"); });
    world.DefineScene("one", [&](World& w) {
        kept = w.CreateNode("kept");
        // Asked for on the child, yet the parent is expected to survive the change of scene too.
        kept->CreateChild("child").KeepAcrossScenes();
        dropped = w.CreateNode("dropped");
        dropped->Add<Probe>(diary, "old").plans["frame"] = [&] { world.LoadScene("two"); };
    });
    // Outside a step the scene is built at once: the old probe's create line falls to the Taken
    // below and is missing from the list that follows.
    world.LoadScene("one");
    Taken();

    // The load is asked for in the frame hook, but the old probe still gets its late hook before
    // it is torn down and the new scene is built.
    world.Step(0);
    EXPECT_THAT(Taken(), ElementsAre("old first", "old frame", "old late", "old disable", "old destroy", "new create",
                                     "new enable"));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(world.SceneName(), "two");
}

TEST_F(WorldTest, AStallIsAShortFrameAndAPauseStopsPhysics) {
    world.CreateNode("a").Add<Probe>(diary, "a");
    // The stall of 30 s counts as only 0.1 s on both clocks. With 0.05 s more at time scale 0,
    // real time ends at 0.1 + 0.05 = 0.15 while scaled time stays at 0.1.
    world.Step(30);
    EXPECT_EQ(std::ranges::count(Taken(), "a physics"), 5);

    world.GetClock().SetTimeScale(0);
    world.Step(0.05f);
    EXPECT_THAT(Taken(), ElementsAre("a frame", "a late"));
    EXPECT_NEAR(world.GetClock().Time(), 0.1, 1e-6);
    EXPECT_NEAR(world.GetClock().RealTime(), 0.15, 1e-6);
}

TEST_F(WorldTest, QuitIsRaisedOnceAndBeforeTheCommit) {
    world.CreateNode("a").Add<Probe>(diary, "a").plans["frame"] = [&] { world.Quit(); };
    world.At(Phase::Commit).Add([&] { diary.push_back("commit"); });
    world.Step(0);
    world.Quit();
    EXPECT_EQ(std::ranges::count(diary, "a quit"), 1);
    // Nothing follows the commit line, so the first Quit was raised within the step and the second
    // call wrote nothing.
    EXPECT_EQ(diary.back(), "commit");
}

class RoutineTest : public WorldTest {
protected:
    // Both parameters are taken by value so that they live in the coroutine's own frame; a
    // reference to a temporary would dangle after the first wait.
    Routine NoteAfter(Wait wait, std::string note) {
        co_await wait;
        diary.push_back(note);
    }

    Routine Interrupt(std::function<void()> interruption) {
        // This wait lets StartRoutine return first, so that the handle is already assigned when an
        // interruption uses it.
        co_await NextFrame();
        interruption();
        // A coroutine can only be left at a suspension point, so this line is reached even if the
        // interruption has just ended the routine.
        diary.push_back("ran on");
        co_await NextFrame();
        diary.push_back("too far");
    }

    Routine Nest() {
        diary.push_back("started");
        co_await NoteAfter(Seconds(1), "inner");
        diary.push_back("outer");
        throw std::runtime_error("broken");
    }

    Component& NewOwner() { return world.CreateNode("owner").Add<Component>(); }
};

TEST_F(RoutineTest, StartsAtOnceAwaitsOthersAndSurvivesAnException) {
    const LogCapture log;
    const RoutineHandle handle = NewOwner().StartRoutine(Nest());
    // One frame short of the full second, so the inner routine is still waiting. The next frame
    // finishes it, and the outer one goes on within that same frame.
    Advance(world, 1 - kFrame);
    EXPECT_THAT(Taken(), ElementsAre("started"));
    EXPECT_TRUE(handle.IsRunning());

    Advance(world);
    EXPECT_THAT(Taken(), ElementsAre("inner", "outer"));
    EXPECT_FALSE(handle.IsRunning());
    // The exception ends the routine and turns up in the log instead of coming out of the world's
    // step.
    EXPECT_TRUE(log.Has("broken"));
}

TEST_F(RoutineTest, OnlyScaledWaitsStopWithTheGame) {
    Component& owner = NewOwner();
    world.GetClock().SetTimeScale(0);
    owner.StartRoutine(NoteAfter(Seconds(0.1f), "scaled"));
    owner.StartRoutine(NoteAfter(RealSeconds(0.1f), "real"));
    owner.StartRoutine(NoteAfter(NextFrame(), "frame"));
    // Started last but listed first, because a condition that already holds does not wait for the
    // next frame.
    owner.StartRoutine(NoteAfter(Until([] { return true; }), "at once"));
    // Disabling the component leaves its routines running, unlike switching its node off, which
    // ends them in the next test.
    owner.SetEnabled(false);
    Advance(world, 1);
    EXPECT_THAT(Taken(), ElementsAre("at once", "frame", "real"));
}

TEST_F(RoutineTest, EndedInMidStepItRunsOnToItsNextWait) {
    Component* owner = nullptr;
    RoutineHandle handle;
    // Captured by reference, because owner and handle get their values only inside the loop.
    const std::function<void()> interruptions[] = {
        [&] { handle.Stop(); },
        [&] { owner->GetNode().Destroy(); },
        [&] {
            owner->GetNode().SetActive(false);
            owner->GetNode().SetActive(true);
        },
    };
    for (const auto& interruption : interruptions) {
        owner = &NewOwner();
        handle = owner->StartRoutine(Interrupt(interruption));
        Advance(world, 0.1f);
        EXPECT_THAT(Taken(), ElementsAre("ran on"));
        EXPECT_FALSE(handle.IsRunning());
        // Stopping a routine that has already ended must do no harm, even after its owner's node
        // was destroyed.
        handle.Stop();
    }
}

void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(SpaceTest, IsLeftHandedAndReadsAnglesBack) {
    ExpectNear(Euler(0, 90, 0) * kForward, kRight);
    ExpectNear(Euler(90, 0, 0) * kForward, -kUp);
    // Angles are read back as 0 to 360, so -20 becomes 340 and -100 becomes 260.
    ExpectNear(EulerAngles(Euler(-20, -100, 35)), {340, 260, 35});
    ExpectNear(EulerAngles(LookRotation({-1, 0, 0})), {0, 270, 0});
    // Opposite vectors have a zero cross product and so give no axis to turn about. Any half turn
    // that works will do, hence the check on the result alone.
    ExpectNear(FromToRotation(kUp, -kUp) * kUp, -kUp);
    // The short way round is taken: 350 - 0 is more than half a turn, so it becomes 350 - 360 =
    // -10.
    EXPECT_EQ(DeltaAngle(0, 350), -10);
    // The half goes down to 42 here, where std::lround would give 43.
    EXPECT_EQ(RoundToInt(42.5), 42);
}

TEST_F(WorldTest, ChildrenFollowTheirParents) {
    Node& parent = world.CreateNode("parent", {10, 0, 0});
    Node& child = parent.CreateChild("between").CreateChild("child", {0, 0, 1});
    const uint32_t version = child.PoseVersion();
    parent.SetRotation(Euler(0, 90, 0));
    parent.SetLocalScale(Vec3(2));
    // The local offset (0, 0, 1) is doubled to (0, 0, 2), turned to (2, 0, 0) and added to the
    // parent's x of 10.
    ExpectNear(child.Position(), {12, 0, 0});
    // Only the node two levels up was touched, yet the version of this one must change.
    EXPECT_NE(child.PoseVersion(), version);

    child.SetPose({10, 4, 0}, kNoRotation);
    // The child is 4 above the parent in the world, which the parent's scale of 2 turns into 2
    // locally.
    ExpectNear(child.LocalPosition(), {0, 2, 0});
    ExpectNear(child.Forward(), kForward);
}

}  // namespace
}  // namespace courier
