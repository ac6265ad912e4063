/*
 * Runs a World in fixed steps of a sixtieth of a second and feeds keys and touches into its Input
 * between them. SetKey, HoldOnly and SetNetwork only change what the next Wait runs with, while
 * Press, Tap and SetFreeCamera run frames themselves. The window and the renderer are made by the
 * first Draw, so a run that never draws has neither.
 */
#include "playtest/Playtest.h"

#include <fstream>

#include "app/Assembly.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Ui.h"
#include "platform/Window.h"
#include "platform/services/SimulatedNetwork.h"

namespace courier {

Playtest::Playtest(Options options) : world_(options.seed) {
    // The folder is declared before the world, so it is destroyed after it.
    if (options.dataDir.empty()) options.dataDir = scratchFolder_.emplace().Path();
    dataDir_ = options.dataDir;
    Assemble(world_, options);
}

Playtest::~Playtest() {
    // The members still exist while this body runs, so the world quits with its data folder in
    // place.
    world_.Quit();
}

void Playtest::Wait(float seconds) {
    // Whole frames: 0.5 s gives 30, and 0 still gives 1. It ends early once the game has quit.
    for (long left = std::max(1L, std::lround(seconds / kFrame)); left > 0 && !world_.HasQuit(); --left) {
        const std::string scene = world_.SceneName();
        world_.Step(kFrame);
        framesInScene_ = scene == world_.SceneName() ? framesInScene_ + 1 : 0;
    }
}

void Playtest::SetKey(Key key, bool down) {
    // Only a change is fed, so holding the same keys frame after frame does not press them again.
    if (std::exchange(held_[size_t(key)], down) != down) world_.Use<Input>().FeedKey(key, down);
}

void Playtest::HoldOnly(const std::vector<Key>& keys) {
    for (size_t key = 0; key < held_.size(); ++key) SetKey(Key(key), std::ranges::count(keys, Key(key)) > 0);
}

void Playtest::Press(Key key) {
    SetKey(key, true);
    Wait();
    SetKey(key, false);
    Wait();
}

std::optional<Rect> Playtest::FindControl(std::string_view name) {
    for (const Ui::Control& control : world_.Use<Ui>().UsableControls()) {
        if (control.name == name) return control.bounds;
    }
    return std::nullopt;
}

void Playtest::Tap(std::string_view control) {
    constexpr int kFinger = 900;  // Clear of the ids that a script is likely to hold down.
    const auto bounds = FindControl(control);
    if (!bounds) throw std::runtime_error("no control named " + std::string(control) + " can be used now");
    // The bounds were read once, so the finger comes up where it went down, even if the control
    // moves meanwhile.
    world_.Use<Input>().FeedTouchDown(kFinger, bounds->Center());
    Wait(2 * kFrame);
    world_.Use<Input>().FeedTouchUp(kFinger, bounds->Center());
    Wait(2 * kFrame);
}

void Playtest::SetNetwork(bool on) {
    dynamic_cast<SimulatedNetwork&>(*world_.Find<Network>()).isOn = on;
}

bool Playtest::Shows(std::string_view text) {
    return std::ranges::any_of(world_.Use<Ui>().VisibleTexts(),
                               [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

int Playtest::CountEvents(std::string_view text) const {
    // Read afresh on each call. A file that cannot be opened counts as 0, and a line counts once
    // however often it holds the text.
    std::ifstream events(dataDir_ / "analytics.jsonl");
    int count = 0;
    for (std::string line; std::getline(events, line);) count += line.find(text) != line.npos;
    return count;
}

Renderer& Playtest::Draw() {
    if (!renderer_) {
        // The window comes first and, by the order of the members, goes last.
        window_ = std::make_unique<Window>(world_.Use<Screen>().size, Window::Mode::Offscreen);
        renderer_ = std::make_unique<Renderer>();
    }
    renderer_->Draw(world_, world_.Use<Ui>().Paint());
    return *renderer_;
}

void Playtest::SetFreeCamera(std::optional<std::pair<Vec3, Quat>> pose) {
    if (freeCamera_) freeCamera_->Destroy();
    if (pose) {
        freeCamera_ = world_.CreateNode("Free camera", pose->first, pose->second);
        freeCamera_->Add<VirtualCamera>().priority = 1000;
    }
    Wait();
}

}  // namespace courier
