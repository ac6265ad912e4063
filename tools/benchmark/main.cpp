// Prints how fast the game is on this machine. It judges nothing.

#include <fmt/core.h>
#include <sys/resource.h>

#include "benchmark/FrameFigures.h"
#include "benchmark/TownViews.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "game/ads/AdManager.h"
#include "playtest/Bot.h"
#include "playtest/SavedGame.h"

namespace courier {
namespace {

/// Draws every frame of a playtest while it lives, and times them from end to end.
class FrameMeter : public Object {
public:
    // Each lap ends after Finish, so a figure spans everything since the previous drawn frame,
    // simulation included. The handler holds the playtest by reference, so the playtest must
    // outlive the meter.
    explicit FrameMeter(Playtest& playtest) {
        playtest.GetWorld().At(Phase::Draw).Add(*this, [this, &playtest] {
            Renderer& renderer = playtest.Draw();
            renderer.Finish();
            frames_.Add(watch_.Lap(), renderer.LastFrame());
        });
    }

    // Leaves an empty set behind but does not restart the watch. At least one frame must be drawn
    // before the result is asked for its figures.
    FrameFigures Take() { return std::exchange(frames_, {}); }

private:
    Stopwatch watch_;
    FrameFigures frames_;
};

void MeasurePanels(Playtest& playtest, FrameMeter& meter) {
    const std::pair<const char*, std::function<void()>> openings[] = {
        {"settings", [&] { playtest.Press(Key::Escape); }},
        {"shop", [&] { playtest.Press(Key::B); }},
        {"ad", [] { Quorvantel::AdMob::AdManager::Main->DisplayInterstitialAd(); }},
    };
    for (const auto& [name, open] : openings) {
        // Returning to the town first also closes the panel that the previous round opened.
        Bot::Play(playtest, Bot::Goal::Town);
        // Drops the frames of the way back, so only the opening and the second after it are
        // counted.
        meter.Take();
        open();
        playtest.Wait(1);
        meter.Take().Print(fmt::format("First opening of the {}", name));
    }
}

void MeasureGame() {
    const TempFolder folder;
    SaveVeteran(folder.Path());
    Stopwatch watch;
    Playtest playtest({.dataDir = folder.Path()});
    playtest.Wait();
    playtest.Draw().Finish();
    fmt::print("{}, 1280x720\nFirst picture after {:.0f} ms\n", playtest.Draw().DeviceName(), watch.Lap());
    {
        FrameMeter meter(playtest);
        Bot::Play(playtest, Bot::Goal::Town);
        // The slowest frame on the way into the town is taken as the scene change.
        fmt::print("Scene change: {:.0f} ms\n", meter.Take().Slowest());

        // The first order leads up the shopping street and across the square.
        Bot::Play(playtest, Bot::Goal::Accepted);
        // Drops the frames up to the acceptance of the order.
        meter.Take();
        Bot::Play(playtest, Bot::Goal::Delivered);
        meter.Take().Print("A delivery through the town's centre");
        MeasurePanels(playtest, meter);
    }
    // The meter has gone with its block, so frames are no longer drawn for the deliveries below.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in kilobytes, so the shift makes megabytes.
    fmt::print("Peak memory: {} MB\n", usage.ru_maxrss >> 10);

    // Game seconds are multiplied by 1000 to match the watch's milliseconds: 600 s played in 3000
    // ms is 200 times real time.
    const double before = playtest.GetWorld().GetClock().WallTime();
    watch.Lap();
    for (int order = 0; order < 5; ++order) Bot::Play(playtest, Bot::Goal::Delivered);
    fmt::print("Without drawing: {:.0f} times real time\n",
               (playtest.GetWorld().GetClock().WallTime() - before) * 1000 / watch.Lap());
}

}  // namespace
}  // namespace courier

int main() {
    courier::Log::Redirect([](courier::Log::Level, std::string_view) {});
    // Goes first because peak memory belongs to the whole process, and the town views would raise
    // it.
    courier::MeasureGame();
    courier::MeasureTownViews();
}
